/*
 * Speaks the server's side of the WebSocket protocol: it answers the handshake, then reads frames
 * on the listener's thread, joins fragments into messages, records them and passes them to the
 * handler. The test may send or hang up from its own thread through `m_client`, which is set only
 * between handshake and disconnection. The mutex guards that pointer and the record, and is
 * recursive because the handler runs under it and may send an answer.
 */
#include "tests/support/LoopbackWebSocketServer.h"

#include "tests/support/LoopbackHttpServer.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

// The framing is that of RFC 6455, for frames below 64 KiB.

namespace {

using Opcode = LoopbackWebSocketServer::Opcode;

constexpr unsigned FinalBit = 0x80;
constexpr std::size_t TwoLengthBytesFollow = 126;

struct Frame {
    Opcode opcode;
    bool final;
    std::string payload;
};

std::string handshakeAnswer(const std::string& head) {
    const std::string key = LoopbackHttpServer::Request::fromHead(head).header("Sec-WebSocket-Key").value_or("") +
                            "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    char accept[2 * SHA_DIGEST_LENGTH];
    // The 20 bytes of the digest become 28 Base64 characters and a terminating null, which the
    // string built from `accept` relies on.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(accept), digest, sizeof digest);
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           std::string(accept) + "\r\n\r\n";
}

std::optional<Frame> readFrame(LoopbackListener::Connection& connection) {
    std::string bytes;
    if (!connection.read(bytes, 2)) return std::nullopt;
    Frame frame{static_cast<Opcode>(bytes[0] & 0x0f), (bytes[0] & FinalBit) != 0};
    std::size_t length = bytes[1] & 0x7f;
    if (length == TwoLengthBytesFollow) {
        if (!connection.read(bytes, 2)) return std::nullopt;
        // The length comes with its high byte first: 0x01 0x2C is 300. The masks undo the sign
        // extension of `char`, without which a byte from 0x80 up would spoil the sum.
        length = (bytes[0] & 0xff) << 8 | (bytes[1] & 0xff);
    }
    std::string mask;
    // Clients must mask each frame, so the four mask bytes are expected even when the payload is
    // empty.
    if (!connection.read(mask, 4) || !connection.read(frame.payload, length)) return std::nullopt;
    for (std::size_t index = 0; index < length; ++index) frame.payload[index] ^= mask[index % 4];
    return frame;
}

} // namespace

std::string LoopbackWebSocketServer::url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(m_listener.port()) + path;
}

void LoopbackWebSocketServer::sendFrame(Opcode opcode, std::string_view payload, bool final) {
    // A payload of 5 bytes has 5 as its second byte; one of 300 has 126 there, followed by 0x01
    // 0x2C. The mask bit stays clear, as a server's frames are not masked.
    std::string frame{static_cast<char>(static_cast<unsigned>(opcode) | (final ? FinalBit : 0)),
                      static_cast<char>(std::min(payload.size(), TwoLengthBytesFollow))};
    if (payload.size() >= TwoLengthBytesFollow) {
        frame += {static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
    }
    const std::lock_guard lock(m_mutex);
    if (m_client) m_client->write(frame.append(payload));
}

void LoopbackWebSocketServer::hangUp() {
    const std::lock_guard lock(m_mutex);
    if (m_client) m_client->hangUp();
}

bool LoopbackWebSocketServer::isConnected() const {
    const std::lock_guard lock(m_mutex);
    return m_client != nullptr;
}

std::vector<std::string> LoopbackWebSocketServer::received() const {
    const std::lock_guard lock(m_mutex);
    return m_received;
}

void LoopbackWebSocketServer::serve(LoopbackListener::Connection& connection) {
    std::string head;
    if (!connection.readHttpHead(head)) return;

    // Held from before the handshake answer until the client is set, so a test that has seen the
    // handshake succeed cannot find `isConnected` false or have its first frame dropped.
    std::unique_lock lock(m_mutex);
    connection.write(handshakeAnswer(head));
    m_client = &connection;
    lock.unlock();
    readMessages(connection);
    lock.lock();
    // The connection is a local of the listener's loop and ends soon after this returns. Taking
    // the lock first lets a send on another thread finish with it.
    m_client = nullptr;
}

void LoopbackWebSocketServer::readMessages(LoopbackListener::Connection& connection) {
    std::string message;
    while (const std::optional<Frame> frame = readFrame(connection)) {
        if (frame->opcode == Opcode::Close) return sendFrame(Opcode::Close, frame->payload);
        if (frame->opcode == Opcode::Ping) sendFrame(Opcode::Pong, frame->payload);
        // Control frames may come between fragments and leave `message` as it is: "ab" unfinished,
        // a ping, then a final "cd" give "abcd".
        if (frame->opcode != Opcode::Binary && frame->opcode != Opcode::Continuation) continue;

        message += frame->payload;
        if (!frame->final) continue;
        const std::lock_guard lock(m_mutex);
        m_received.push_back(std::exchange(message, {}));
        if (m_handler) m_handler(m_received.back());
    }
}
