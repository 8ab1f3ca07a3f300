#pragma once
// Hand-written message bytes for the client's readers, written field by field as a server would. A test that
// builds records of its own derives from it and keeps the chain: struct Bytes : WireBytes<Bytes> { Bytes& hero(); }.
#include <string>

#include "framework/net/g_bytes_array.h"

template <class Self>
struct WireBytes {
    Ref<GBytesArray> b = takeBytesArray();

    Self& i8(int v) { return b->writeByte(v), self(); }
    Self& i16(int v) { return b->writeShort(v), self(); }
    Self& i32(int v) { return b->writeInt(v), self(); }
    Self& flag(bool v) { return b->writeBoolean(v), self(); }
    Self& text(const std::string& v) { return b->writeUTF(v), self(); }
    // From the start, for a reader.
    GBytesArray& in() { return b->setPosition(0), *b; }
    bool readWhole() const { return b->position() == b->length(); }
    size_t left() const { return b->bytesAvailable(); }

  private:
    Self& self() { return static_cast<Self&>(*this); }
};
