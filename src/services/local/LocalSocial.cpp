/*
 * Journals social events; a purchase becomes an ordinary event named "purchase".
 */
#include "services/local/LocalSocial.h"

#include "services/local/EventJournal.h"

void LocalSocial::LogPurchase(double amount, const std::string& currency, const Properties& parameters) {
    // A copy, so the caller's parameters stay unchanged when amount and currency are set.
    Properties purchase = parameters;
    purchase.Set("amount", amount);
    purchase.Set(kCurrency, currency);
    LogAppEvent("purchase", purchase);
}

void LocalSocial::LogAppEvent(const std::string& name, const Properties& parameters) {
    EventJournal::Append("social", name, parameters);
}
