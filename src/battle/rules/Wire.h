#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns the frames of Frames.h into bytes and back. A frame lists its fields once, in `fields`, and both a `Writer` and
// a `Reader` walk that list. An `int` is four bytes, little-endian.
namespace frames {

constexpr std::size_t CommandLength = 3;

template <class Record, class Wire>
concept HasFields = requires(Record& record, Wire& wire) {
    record.fields(wire);
};

class Writer {
public:
    explicit Writer(std::string_view command) : m_bytes(command) {}

    const std::string& bytes() const { return m_bytes; }

    /// Numbers, enumerators and records.
    void operator()(auto&... fields) { (put(fields), ...); }
    void byte(auto value) { m_bytes += static_cast<char>(value); }
    /// Cut or padded with zeros.
    void padded(std::string text, std::size_t size) {
        text.resize(size);
        m_bytes += text;
    }
    /// Its length as a `Count`, and then its elements.
    template <class Count>
    void counted(auto& list, std::size_t most, Count) {
        const std::size_t size = std::min(list.size(), most);
        put(static_cast<Count>(size));
        for (std::size_t i = 0; i < size; ++i) put(list[i]);
    }
    /// Cut to `most`, as the other side would cut a longer one.
    template <class Count>
    void clipped(std::string& text, std::size_t most, Count count) {
        counted(text, most, count);
    }
    bool hasMore(bool toWrite) const { return toWrite; }

private:
    template <class Field>
    void put(Field&& field) {
        if constexpr (HasFields<Field, Writer>) {
            field.fields(*this);
        } else {
            for (std::size_t i = 0; i < sizeof field; ++i) byte(static_cast<std::uint32_t>(field) >> 8 * i);
        }
    }

    std::string m_bytes;
};

/// Never reads past its bytes: from the first fault on it gives zeros, and is no longer good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool isGood() const { return m_good; }

    void operator()(auto&... fields) { (get(fields), ...); }
    template <class Value>
    void byte(Value& value) {
        value = static_cast<Value>(number(1));
    }
    void padded(std::string& text, std::size_t size) {
        const std::string_view field = take(size);
        text = field.substr(0, field.find('\0'));
    }
    template <class Count>
    void counted(auto& list, std::size_t most, Count) {
        const std::size_t size = number(sizeof(Count));
        if (size > most || size > m_rest.size()) m_good = false;
        list.resize(m_good ? size : 0);
        for (auto& element : list) get(element);
    }
    /// A counted text of which only the first `most` bytes are kept.
    template <class Count>
    void clipped(std::string& text, std::size_t most, Count) {
        const std::string_view field = take(number(sizeof(Count)));
        text = field.substr(0, most);
    }
    /// For a tail that not every frame has.
    bool hasMore(bool) const { return !m_rest.empty(); }

private:
    std::string_view take(std::size_t size) {
        if (size > m_rest.size()) m_good = false;
        if (!m_good) return {};
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        for (int shift = 0; const char byte : take(size)) {
            value |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return value;
    }

    template <class Field>
    void get(Field& field) {
        if constexpr (HasFields<Field, Reader>)
            field.fields(*this);
        else
            field = static_cast<Field>(number(sizeof field));
    }

    std::string_view m_rest;
    bool m_good = true;
};

template <class Frame>
std::string encode(Frame frame) {
    Writer writer(Frame::Command);
    if constexpr (HasFields<Frame, Writer>) frame.fields(writer);
    return writer.bytes();
}

/// Nothing for another command, and for a frame that is cut short or counts beyond its limits.
template <class Frame>
std::optional<Frame> decode(std::string_view bytes) {
    if (!bytes.starts_with(Frame::Command)) return std::nullopt;
    Frame frame;
    Reader reader(bytes.substr(CommandLength));
    if constexpr (HasFields<Frame, Reader>) frame.fields(reader);
    return reader.isGood() ? std::optional(frame) : std::nullopt;
}

} // namespace frames
