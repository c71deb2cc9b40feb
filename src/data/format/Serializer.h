#pragma once

#include <istream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

// The format of the game data file and of the archive: a record's compact JSON, enciphered with DES-CBC and written
// as Base64. It keeps a curious player's text editor out, and no more than that.
//
// RecordFormats.cpp lists the records that it serves. Whatever reads throws for bytes that are not such a record.
class Serializer {
public:
    template <class T>
    static std::string ToJson(const T& obj);
    template <class T>
    static T FromJson(std::string_view text);

    // The key has eight characters, and is the initialization vector too.
    static std::string Encrypt(std::string_view sourceString, std::string_view sKey);
    // Also takes the URL-safe alphabet with ~ for padding, and white space.
    static std::string Decrypt(std::string_view pToDecrypt, std::string_view sKey);

    template <class T>
    static std::string ToString(const T& obj) {
        return Encrypt(ToJson(obj), SECRET_KEY);
    }

    template <class T>
    static T FromString(std::string_view datas) {
        return FromJson<T>(Decrypt(datas, SECRET_KEY));
    }

    // The text is ASCII, so it is its own bytes.
    template <class T>
    static std::string ToBytes(const T& obj) {
        return ToString(obj);
    }

    template <class T>
    static T FromBytes(std::string_view datas) {
        return FromString<T>(datas);
    }

    template <class T>
    static T FromStream(std::istream& stream) {
        return FromBytes<T>(std::string(std::istreambuf_iterator<char>(stream), {}));
    }

    // None after a logged failure.
    template <class T>
    static std::optional<T> FromFile(const std::string& filePath) {
        try {
            const std::optional<std::string> bytes = engine::files::Read(filePath);
            if (!bytes) throw std::runtime_error("the file is missing or closed to us");
            return FromBytes<T>(*bytes);
        } catch (const std::exception& failure) {
            engine::Log::Error("Cannot read {}: {}", filePath, failure.what());
            return std::nullopt;
        }
    }

    // False after a logged failure, which leaves the old file whole.
    template <class T>
    [[nodiscard]] static bool ToFile(const T& obj, const std::string& filePath) {
        if (engine::files::WriteAtomically(filePath, ToBytes(obj))) return true;
        engine::Log::Error("Cannot write {}", filePath);
        return false;
    }

private:
    // The build's VEXA_SECRET_KEY.
    static const std::string_view SECRET_KEY;
};
