#pragma once

#include "map/popups/StagePopup.h"

class ZRMMapStageOnlineDetailLayer;

enum class ZRMMapStageOnlineDetailEventType { Close = 1 };

class ZRMMapStageOnlineDetailLayerDelegate {
public:
    virtual void onEventMapStageOnlineDetail(ZRMMapStageOnlineDetailLayer* /*popup*/,
                                             ZRMMapStageOnlineDetailEventType /*event*/) {}

protected:
    ~ZRMMapStageOnlineDetailLayerDelegate() = default;
};

/// The waiting room of an online battle: a row for each of the four seats, filled as the players join.
class ZRMMapStageOnlineDetailLayer : public StagePopup {
public:
    static ZRMMapStageOnlineDetailLayer* create(ZRMStageData* stage) {
        return make<ZRMMapStageOnlineDetailLayer>(stage);
    }
    bool init(ZRMStageData* stage);

    void setDelegate(ZRMMapStageOnlineDetailLayerDelegate* delegate) { m_delegate = delegate; }
    /// Shows the online client's players, in the order in which they joined.
    void updateMember();

private:
    enum Tag { FirstRow = 104, Waiting = 108 };

    void onTap(int tag) override;

    ZRMMapStageOnlineDetailLayerDelegate* m_delegate = nullptr;
};
