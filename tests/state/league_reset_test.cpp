/*
 * Checks the spelling of composed store keys, and that a league reset writes one exact set of keys
 * and no others. The reset test fills a store, saves, forgets what was recorded, then resets and
 * saves again. The keys the backend records in that second save are compared with a list built by
 * hand, and the store is read back for the values that must survive.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"

using platform::store::Store;
using platform::store::Value;

namespace {

// Keeps the keys of every write it is given, in order.
struct RecordingBackend final : platform::store::Backend {
    // Not owned: the test declares the vector before the store, so it outlives the backend.
    std::vector<std::string>* written;
    explicit RecordingBackend(std::vector<std::string>* out) : written(out) {}
    std::vector<std::pair<std::string, Value>> load() override { return {}; }
    bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) override {
        for (const auto& [key, value] : changes) written->emplace_back(key);
        return true;
    }
};

}  // namespace

TEST(Keys, ComposedKeysHaveNoLeadingZerosAndKeepTheOrdinalSign) {
    using namespace state::keys;
    EXPECT_EQ(composed(pontos, 7), "pontos_7");
    EXPECT_EQ(composed(pontos, 10), "pontos_10");
    EXPECT_EQ(composed(nr_jogos, 10), "n\xC2\xBAjogos_10");  // U+00BA in UTF-8, not the degree sign
    EXPECT_EQ(round_result(13, 7), "resultado_J13_7");
    EXPECT_EQ(round_result(1, 0), "resultado_J1_0");
    EXPECT_EQ(campeao, "Campe\xC3\xA3o");
}

TEST(LeagueReset, WritesExactlyTheLeagueKeysAndLeavesTheRestAlone) {
    using namespace state::keys;
    std::vector<std::string> written;
    Store store(std::make_unique<RecordingBackend>(&written));

    const std::vector<std::string> untouched = {
        std::string(coins), composed(cadeado, 3), std::string(selected_id), std::string(music), std::string(sound),
        std::string(score), std::string(super_score), std::string(level), std::string(times_launched),
        std::string(campeao), std::string(contar), std::string(continuar_jogo), std::string(defesas_team),
        std::string(golos_sofridos_team), round_result(5, 3), composed(equipa, 0),
        std::string(equipa_selecionada_nome), std::string(season)};
    for (const auto& key : untouched) store.set_int(key, 77);
    for (int p = 0; p < 14; ++p) store.set_int(composed(pontos, p), 9);
    // Index 14 is one past the last index the reset writes, so this value must still be 2 at the
    // end.
    store.set_int(composed(ronda, 14), 2);
    store.save();
    // Drops the keys of the seeding save; left in, the untouched ones would count as written by
    // the reset.
    written.clear();

    state::league_reset(store);
    store.save();

    std::set<std::string> expected;
    // Seven prefixes at 14 indices make 98 keys; the three single ones below bring the list to
    // 101.
    for (int p = 0; p <= 13; ++p) {
        for (auto prefix : {pontos, vitoria, derrota, empate, nr_jogos, ronda, resultado}) expected.insert(composed(prefix, p));
    }
    expected.insert(std::string(jornada_2));
    // A fresh league has no season end behind it and no match of the old one to book.
    expected.insert(std::string(epoca_encerrada));
    expected.insert(std::string(jogo_por_registar));
    EXPECT_EQ(std::set<std::string>(written.begin(), written.end()), expected);
    // The set hides repeats; equal sizes show that no key was written twice.
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(expected.contains("Ronda_0"));
    EXPECT_TRUE(expected.contains("resultado_13"));

    for (const auto& key : untouched) EXPECT_EQ(store.get_int(key), 77) << key;
    EXPECT_EQ(store.get_int("pontos_13"), 0);
    EXPECT_EQ(store.get_int("Ronda_14"), 2);
}
