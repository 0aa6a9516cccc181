#pragma once

#include "menus/other/SupportView.h"

/// The entries, which are also their buttons' tags.
enum class ZRMOperaterMenuTypeTag { Recommend = 1, Present, Inquiry, KnifeDetail };

class ZRMOperaterMenuLayerDelegate {
public:
    /// For every entry but the breakdown of the knives, which the menu shows itself.
    virtual void onMenuSelected(ZRMOperaterMenuTypeTag /*entry*/) {}

protected:
    ~ZRMOperaterMenuLayerDelegate() = default;
};

/// The operator screen's menu: a column of four entries. Its alerts never retry; the player taps the entry again.
class ZRMOperaterMenuLayer : public SupportView {
public:
    enum Alert { BreakdownAlert = 1, ErrorAlert, MaintenanceAlert, RefusalAlert };

    static ZRMOperaterMenuLayer* create() { return make<ZRMOperaterMenuLayer>(); }
    ZRMOperaterMenuLayer() : SupportView(ErrorTag, {BreakdownTag, BreakdownAlert}) {}
    bool init() override;

    void setDelegate(ZRMOperaterMenuLayerDelegate* listener) { m_delegate = listener; }

private:
    enum Tag { BreakdownTag = 5, ErrorTag, MaintenanceTag, RefusalTag };

    void onTap(int tag) override;
    bool showOwnAlert(const CallOutcome& outcome) override;

    ZRMOperaterMenuLayerDelegate* m_delegate = nullptr;
};
