#pragma once

#include "app/ui/ScreenView.h"
#include "data/ZRMChargingItemObject.h"

class ZRMChargingItemCellLayerDelegate {
public:
    virtual void chargingItemCellReceiveButtonPressed(ZRMChargingItemObject* pack) = 0;

protected:
    ~ZRMChargingItemCellLayerDelegate() = default;
};

/// A row of the shop: how many knives a pack holds, its price and its buy button.
class ZRMChargingItemCellLayer : public ScreenView {
public:
    /// Null without a pack.
    static ZRMChargingItemCellLayer* create(ZRMChargingItemObject* pack, ZRMChargingItemCellLayerDelegate* listener) {
        return make<ZRMChargingItemCellLayer>(pack, listener);
    }
    bool init(ZRMChargingItemObject* pack, ZRMChargingItemCellLayerDelegate* listener);

    /// Null empties the row.
    void setChargingItem(ZRMChargingItemObject* pack);
    /// The pack's place in the catalogue.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    /// Tints the pictures and the numbers, but not the button.
    void changeColor(Color color);

private:
    enum Tag { Background = 11, Name, CountUnit, Currency, Price, Count, BuyButton = 18 };

    void layOutJapanese(std::int64_t count, std::int64_t price);
    void layOutEnglish(std::int64_t count, std::int64_t price);
    void addBackground(const std::string& file);

    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }

    Ref<ZRMChargingItemObject> m_pack;
    int m_index = 0;
    ZRMChargingItemCellLayerDelegate* m_delegate = nullptr;
};
