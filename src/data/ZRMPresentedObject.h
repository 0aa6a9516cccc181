#pragma once

#include <cstdint>
#include <string>

#include "data/ValueHolder.h"

/// The server's id of a present.
class ZRMPresentID : public ValueHolder<ZRMPresentID, std::int64_t> {
public:
    std::string getString() const { return std::to_string(getValue()); }
};

/// Whether a present has been received.
class ZRMStatusPresentReceived : public ValueHolder<ZRMStatusPresentReceived, bool> {};

/// A gift waiting in the present box: a ZRMPresentedKP, a ZRMPresentedMagicKnifes or a ZRMPresentedTool.
class ZRMPresentedObject : public Object {
public:
    ZRMPresentID* getPresentID() const { return m_presentID; }
    void setPresentID(ZRMPresentID* id) { m_presentID = id; }

    /// Null until it is set.
    ZRMStatusPresentReceived* getStatusReceived() const { return m_statusReceived; }
    void setStatusReceived(ZRMStatusPresentReceived* received) { m_statusReceived = received; }
    bool isReceived() const { return m_statusReceived && m_statusReceived->getValue(); }

private:
    Ref<ZRMPresentID> m_presentID;
    Ref<ZRMStatusPresentReceived> m_statusReceived;
};
