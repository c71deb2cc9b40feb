/*
 * Enciphers text with DES-CBC into Base64, and back. Encrypt pads to whole blocks, enciphers in
 * place and encodes; Decrypt takes the same steps backwards. Base64, length or padding that does
 * not fit ends in std::invalid_argument.
 */
#include "data/format/Serializer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

static_assert(std::string_view(VEXA_SECRET_KEY).size() == DES_KEY_SIZE, "VEXA_SECRET_KEY must have 8 characters");
constinit const std::string_view Serializer::SECRET_KEY = VEXA_SECRET_KEY;

namespace {

std::uint8_t* Bytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// DES in CBC mode, for one message of whole blocks, in place.
class Cipher {
public:
    explicit Cipher(std::string_view key) {
        if (key.size() != DES_KEY_SIZE) throw std::invalid_argument("a DES key has 8 bytes");
        // The key doubles as the first chaining vector. Both CBC calls overwrite _vector as they
        // go, so a second message needs a new Cipher.
        std::ranges::copy(key, _vector.begin());
        des_set_key(&_context, _vector.data());
    }

    void Encrypt(std::string& data) {
        cbc_encrypt(&_context, &Apply<des_encrypt>, DES_BLOCK_SIZE, _vector.data(), data.size(), Bytes(data),
                    Bytes(data));
    }

    void Decrypt(std::string& data) {
        cbc_decrypt(&_context, &Apply<des_decrypt>, DES_BLOCK_SIZE, _vector.data(), data.size(), Bytes(data),
                    Bytes(data));
    }

private:
    // Nettle calls the block function with a const void* context, while the DES functions take a
    // des_ctx. This wrapper has the exact signature, so no function pointer has to be cast.
    template <auto Direction>
    static void Apply(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
        Direction(static_cast<const des_ctx*>(context), length, to, from);
    }

    des_ctx _context{};
    std::array<std::uint8_t, DES_BLOCK_SIZE> _vector{};
};

// PKCS#7: from one byte to a whole block, each holding their number.
void Pad(std::string& data) {
    // 5 bytes get three bytes of value 3, and 8 bytes get a whole block of 8s. The last byte is
    // therefore a count in every message, which Unpad relies on.
    const std::size_t count = DES_BLOCK_SIZE - data.size() % DES_BLOCK_SIZE;
    data.append(count, static_cast<char>(count));
}

void Unpad(std::string& data) {
    // back() needs at least one byte, which Decrypt has checked.
    const std::size_t count = static_cast<unsigned char>(data.back());
    if (count == 0 || count > DES_BLOCK_SIZE || !data.ends_with(std::string(count, data.back()))) {
        throw std::invalid_argument("the data is damaged, or was enciphered with another key");
    }
    data.resize(data.size() - count);
}

std::string ToBase64(std::string data) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(text.data(), data.size(), Bytes(data));
    return text;
}

std::string FromBase64(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    std::ranges::replace(text, '~', '=');

    // An upper bound at first, for the buffer. The decoder then sets it to the bytes really
    // written, and the resize below drops the rest.
    std::size_t length = BASE64_DECODE_LENGTH(text.size());
    std::string data(length, '\0');
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &length, Bytes(data), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        throw std::invalid_argument("the text is not Base64");
    }
    data.resize(length);
    return data;
}

}  // namespace

std::string Serializer::Encrypt(std::string_view sourceString, std::string_view sKey) {
    std::string data(sourceString);
    Pad(data);
    Cipher(sKey).Encrypt(data);
    return ToBase64(std::move(data));
}

std::string Serializer::Decrypt(std::string_view pToDecrypt, std::string_view sKey) {
    std::string data = FromBase64(std::string(pToDecrypt));
    // Zero is a multiple of the block size too, so empty data needs its own test.
    if (data.empty() || data.size() % DES_BLOCK_SIZE != 0) throw std::invalid_argument("the data is cut short");
    Cipher(sKey).Decrypt(data);
    Unpad(data);
    return data;
}
