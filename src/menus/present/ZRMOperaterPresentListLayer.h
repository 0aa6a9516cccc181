#pragma once

#include "app/ui/ServerCaller.h"
#include "menus/present/ZRMPresentCellLayer.h"

class ListView;
class ZRMOperaterPresentListLayer;

enum class ZRMOperaterPresentListLayerEvent {
    Return = 0,
    /// The player's belongings and the number of presents have changed.
    Received = 1,
};

class ZRMOperaterPresentListLayerDelegate {
public:
    virtual void onListLayerEvent(ZRMOperaterPresentListLayer* /*list*/, ZRMOperaterPresentListLayerEvent /*event*/) {}

protected:
    ~ZRMOperaterPresentListLayerDelegate() = default;
};

/// The present box: a row for each present that the server holds, to be received one by one or all at once. After a
/// receipt it reloads the status and the tool box, but takes the presents off the manager's list itself.
class ZRMOperaterPresentListLayer : public ScreenView, public ZRMPresentCellLayerDelegate {
public:
    /// The alert's number, after the three of a failed call.
    static constexpr int BoxFullAlert = 4;

    static ZRMOperaterPresentListLayer* create() { return make<ZRMOperaterPresentListLayer>(); }
    bool init() override;

    void setDelegate(ZRMOperaterPresentListLayerDelegate* listener) { m_delegate = listener; }

private:
    enum Tag { EmptyCard, Title, List, UpArrow, DownArrow, Return, ReceiveAll, CallAlert, BoxFullTag = DownArrow };

    /// The rows with their arrows and the button that receives them all; only a card while the box is empty.
    void _addListScrollView();
    void _removeListScrollView();
    ListView* _createListScrollView(float height);

    void onTap(int tag) override;
    void presentCellReceiveButtonPressed(ZRMPresentedObject* present) override { _onPresentReceive(present); }
    void _onPresentReceive(ZRMPresentedObject* present);
    void _onPresentAllReceive();
    void receive(const api::Operation& operation, const api::Form& form, std::function<void()> takeOffList);
    void _reloadStatus();
    void showWhatIsLeft();
    void _showBoxFullAlert();
    void report(ZRMOperaterPresentListLayerEvent event);

    ServerCaller m_server{this, {.tag = CallAlert}};
    ZRMOperaterPresentListLayerDelegate* m_delegate = nullptr;
    Weak<Node> m_boxFullAlert;
};
