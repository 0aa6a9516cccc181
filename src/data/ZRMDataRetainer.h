#pragma once

#include <string>

#include "data/ZRMStaminaUpData.h"

/// Values that one part of the game receives and a later screen needs. Unlike the managers, it outlives a restart.
class ZRMDataRetainer : public Object {
public:
    enum PushPermission { PushNotAsked = -1, PushOff = 0, PushOn = 1 };

    static ZRMDataRetainer* getInstance();
    static void purge();

    /// The page of recommended apps; empty until the server has named one.
    std::string getRecommendURL() const { return m_recommendURL; }
    void setRecommendURL(std::string url) { m_recommendURL = std::move(url); }
    bool getCampaignEnable() const { return m_campaignEnable; }
    void setCampaignEnable(bool enable) { m_campaignEnable = enable; }

    /// A `PushPermission`.
    int getPushPermission() const { return m_pushPermission; }
    void setPushPermission(int permission) { m_pushPermission = permission; }
    /// The device's push key as the server knows it.
    std::string getPushKey() const { return m_pushKey; }
    void setPushKey(std::string key) { m_pushKey = std::move(key); }
    /// The player's id at the carrier's service.
    std::string getPelloraID() const { return m_pelloraID; }
    void setPelloraID(std::string id) { m_pelloraID = std::move(id); }

    std::string getAgreement() const { return m_agreement; }
    void setAgreement(std::string text) { m_agreement = std::move(text); }
    std::string getSettlement() const { return m_settlement; }
    void setSettlement(std::string text) { m_settlement = std::move(text); }
    std::string getSpecificCommercialTransactions() const { return m_specificCommercialTransactions; }
    void setSpecificCommercialTransactions(std::string text) { m_specificCommercialTransactions = std::move(text); }

    /// The magic knives that the last battle brought for completing its stage.
    int getMKSC() const { return m_mksc; }
    void setMKSC(int knives) { m_mksc = knives; }
    /// The magic knives that the last battle brought for completing its area.
    int getMKAC() const { return m_mkac; }
    void setMKAC(int knives) { m_mkac = knives; }
    /// Null unless the last battle raised the stamina maximum.
    ZRMStaminaUpData* getStaminaUpData() const { return m_staminaUpData; }
    void setStaminaUpData(ZRMStaminaUpData* rise) { m_staminaUpData = rise; }

    /// The server's date has changed, and it asks for a new login.
    bool getreLogin() const { return m_reLogin; }
    void setreLogin(bool reLogin) { m_reLogin = reLogin; }

private:
    std::string m_recommendURL;
    bool m_campaignEnable = false;
    int m_pushPermission = PushNotAsked;
    std::string m_pushKey;
    std::string m_pelloraID;
    std::string m_agreement;
    std::string m_settlement;
    std::string m_specificCommercialTransactions;
    int m_mksc = 0;
    int m_mkac = 0;
    Ref<ZRMStaminaUpData> m_staminaUpData;
    bool m_reLogin = false;
};
