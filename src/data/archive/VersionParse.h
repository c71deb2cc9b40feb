#pragma once

#include <string>
#include <vector>

// A dotted version number, such as 4.1.0.
class VersionParse {
public:
    // A text that is empty, or is no version, counts as 0.0.0: the version of a first start.
    explicit VersionParse(const std::string& version);
    static VersionParse Null() { return VersionParse(kNull); }

    // 1, -1 or 0 as the first is newer, older or the same. Only as many parts are compared as the first has.
    static int Compare(const VersionParse& ver1, const VersionParse& ver2);
    static int Compare(const std::string& ver1, const std::string& ver2);

    const std::string& Version() const { return _version; }
    const std::vector<int>& Numbers() const { return _numbers; }
    // 0 beyond the last part.
    int operator[](std::size_t index) const { return index < _numbers.size() ? _numbers[index] : 0; }
    bool IsNull() const { return _version == kNull; }
    std::string ToString() const { return "[Version](" + _version + ")"; }

private:
    static constexpr const char* kNull = "0.0.0";

    std::string _version;
    std::vector<int> _numbers;
};
