#include "framework/net/frame_codec.h"

FrameReader::PassEnd FrameReader::readPass(Source& source, const std::function<bool(Ref<GBytesArray>)>& dispatch) {
    while (source.available() > 0) {
        if (readFlag == 2) return PassEnd::Done;
        if (readFlag == 0 && source.available() >= 4) {
            uint8_t word[4];
            source.read(word);
            datalenth = static_cast<int32_t>((uint32_t{word[0]} << 24) | (uint32_t{word[1]} << 16) |
                                             (uint32_t{word[2]} << 8) | word[3]);
            readFlag = 1;
            if (datalenth == 0) {
                // Bytes behind a zero word wait for the next arrival of data.
                readFlag = 0;
                return PassEnd::Done;
            }
            if (datalenth < MIN_FRAME || datalenth > MAX_FRAME) {
                // datalenth stays for the report; the caller resets the reader with the connection.
                readFlag = 0;
                return PassEnd::BadLength;
            }
        }
        if (readFlag != 1 || source.available() < static_cast<size_t>(datalenth) - 4) return PassEnd::Done;
        readFlag = 2;
        Ref<GBytesArray> frame = takeBytesArray();
        std::vector<uint8_t> body(static_cast<size_t>(datalenth) - 4);
        source.read(body);
        frame->writeBytes(body);
        frame->setPosition(0);
        readFlag = 0;
        if (!dispatch(std::move(frame))) return PassEnd::Stopped;
    }
    return PassEnd::Done;
}

void FrameReader::reset() {
    readFlag = 0;
    datalenth = 0;
}

std::optional<std::vector<uint8_t>> makeOutgoingFrame(std::span<const uint8_t> enciphered, uint8_t counter) {
    size_t total = enciphered.size() + 4;
    if (total > MAX_OUTGOING_FRAME) return std::nullopt;
    std::vector<uint8_t> frame;
    frame.reserve(total);
    frame.push_back(static_cast<uint8_t>(total >> 8));
    frame.push_back(static_cast<uint8_t>(total));
    frame.push_back(OUTGOING_MARK);
    frame.push_back(counter);
    frame.insert(frame.end(), enciphered.begin(), enciphered.end());
    return frame;
}
