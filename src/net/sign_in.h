/// The worker's half of the sign-in: it creates or reads the player's records, as texts, and touches no
/// store.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/player/key_reply.h"
#include "data/player/save_records.h"

namespace quorix {

/// What the server holds for the player once the sign-in is over.
struct PlayerTexts {
    bool isNew = false;
    std::string profile;
    std::vector<std::string> cardPages;
    std::string eggs;
    std::string shop;
    std::string gold;
    std::string bigGiftBag;
    /// Unanswered for a new player, who has no such key yet.
    KeyReply nickNameMark;
    /// Keys that the list of created keys lacks: those found stored, to be listed, and those still to be
    /// created with these defaults. Nothing of them is written before the sign-in has gone through
    /// (SignIn::CreateNewKeys).
    std::vector<std::string> foundKeys;
    std::vector<std::pair<std::string, std::string>> missingKeys;
};

/// Why a sign-in cannot go on.
enum class SignInFailure { Server, UnreadableRecord };

using SignInOutcome = std::variant<PlayerTexts, SignInFailure>;

class SignIn {
public:
    SignIn(std::string deviceId, float retrySeconds);

    /// Blocks, repeating the reads that fail until the worker is aborted. The log explains a failure. It
    /// writes only a new player's records.
    SignInOutcome Run();
    /// Writes the defaults of the keys that the list of created keys lacks, unless a store has saved them
    /// meanwhile, and then lists those that are stored. A queued save, for once every record of the sign-in
    /// has been read: a sign-in that stops writes nothing.
    static void CreateNewKeys(const std::string& deviceId, const PlayerTexts& texts);

private:
    /// False when the server fails. Throws when what it holds makes no sense.
    bool CreateOrLoad();

    bool SaveInitData();
    bool CreatDataAndInitSave();

    bool LoadExistingPlayer();
    bool LoadData();
    bool LoadCardPages();
    bool LoadKey(const std::string& key);
    bool AdoptIfStored(const std::string& key);
    void CreateMissingKey(const std::string& key);
    static bool RecordCreatedKeys(const std::string& deviceId,
                                  const std::vector<std::string>& newAddDataKeys);
    bool WaitToReadAgain(const std::string& key) const;
    void Keep(const std::string& key, std::string text);
    static std::string GetNewAddDataDefaultValue(const std::string& key);

    std::string deviceId_;
    float retrySeconds_;
    PlayerTexts texts_;

    std::size_t dataLoadIndex = 0;
    int monsterDataLoadIndex = 0;
    std::string cardDataGetResult = "0";
    DataKeys dataKeys;
};

}  // namespace quorix
