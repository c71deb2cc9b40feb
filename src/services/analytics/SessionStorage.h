#pragma once

#include <string>

// A stored preference of one type; zero or empty until it is set.
template <class T>
class StoredValue {
public:
    explicit StoredValue(std::string key) : _key(std::move(key)) {}

    T Get() const;
    void Set(const T& value);
    void Add(const T& amount) { Set(Get() + amount); }

private:
    std::string _key;
};

// The play-analytics logger's counters, which outlive a run. All but the two lifetime values are about one game.
struct SessionStorage {
    int getIap(const std::string& product) const { return Iap(product).Get(); }
    void setIap(const std::string& product, int value) { Iap(product).Set(value); }
    // Forgets the last game.
    void clearAll();

    StoredValue<int> timePlayed{"playtime"};
    StoredValue<int> usedSmasher{"useitem1"};
    StoredValue<int> usedCharger{"useitem2"};
    StoredValue<int> usedCollector{"useitem3"};
    StoredValue<int> boughtSmasher{"getitem1"};
    StoredValue<int> boughtCharger{"getitem2"};
    StoredValue<int> boughtCollector{"getitem3"};
    StoredValue<int> revivalTimes{"revivalcount"};
    StoredValue<float> iapIgTotal{"iap_ig_total"};
    StoredValue<std::string> iapIgCurrency{"iap_ig_currency"};

    // The lifetime values.
    StoredValue<float> iapTotal{"iap_total"};
    StoredValue<std::string> iapCurrency{"iap_currency"};

    static constexpr const char* kGemProducts[] = {"Gems100", "Gems300", "Gems600", "Gems1400", "Gems3000", "Gems7000"};
    static constexpr const char* kOtherProducts[] = {"Pack_S", "Pack_M", "RemoveAd"};

private:
    static StoredValue<int> Iap(const std::string& product) { return StoredValue<int>("iap_ig_" + product); }
};
