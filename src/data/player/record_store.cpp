#include "data/player/record_store.h"

#include "data/player/key_reply.h"
#include "data/player/user_info.h"
#include "data/player/user_shop_info.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "framework/serialization/json_serializaed.h"
#include "net/client/greeter_client.h"
#include "net/client/signals.h"

namespace quorix {

template <class Record>
RecordStore<Record>::RecordStore(std::string key, std::string localFileName, Folder localFolder)
    : fileName(std::move(localFileName)), key_(std::move(key)), localFolder_(localFolder) {}

template <class Record>
void RecordStore<Record>::UpdateInfos(Record record) {
    record_ = std::move(record);
    origin_ = Origin::Player;
    // Noted before Install calls SetAside, so cards that are then taken out still count as named
    // by the server.
    storedNames_.Note(NamedCards(*record_));
}

template <class Record>
void RecordStore<Record>::AddNamedCards(std::unordered_set<int>& ids) const {
    storedNames_.AddTo(ids);
    if (!record_) return;
    for (const int id : NamedCards(*record_)) {
        if (id > 0) ids.insert(id);
    }
}

template <class Record>
Record& RecordStore<Record>::Install(Record record, std::string_view storedText) {
    UpdateInfos(std::move(record));
    SetAside(*record_, storedText);
    AfterLoad(*record_);
    return *record_;
}

template <class Record>
Record& RecordStore<Record>::HeldOrFetched() {
    if (record_) return *record_;
    const KeyReply reply = KeyReply::Fetch(PlayerSignals::deviceOnlyLogo, key_);
    if (auto stored = json::TryFromJson<Record>(reply.value)) return Install(std::move(*stored), reply.value);
    return HoldDefault(reply.IsAnswered() && reply.value.empty() ? Origin::Blank : Origin::StandIn);
}

template <class Record>
Record& RecordStore<Record>::HoldDefault(Origin origin) {
    Log::Warning("提示!数据拉取失败");
    origin_ = origin;
    // From now on HeldOrFetched returns this default without asking again, until UpdateInfos
    // installs another record.
    return record_.emplace();
}

template <class Record>
std::string RecordStore<Record>::StoredText(const Record& record) const {
    return json::ToJson(record);
}

template <class Record>
Record RecordStore<Record>::Parse(const std::string& text) {
    return text.empty() ? Record{} : json::FromJson<Record>(text);
}

template <class Record>
bool RecordStore<Record>::CanSave() const {
    if (!record_) return false;
    if (BootstrapSignals::serverInitIsSuccess && origin_ != Origin::StandIn) return true;
    Log::Info("服务器数据保存失败");
    return false;
}

template <class Record>
bool RecordStore<Record>::BeginWholeSave() {
    if (!CanSave()) return false;
    // Cleared when the save starts, not when it is confirmed, so a change marked in the meantime
    // stays marked.
    changed_ = false;
    return true;
}

template <class Record>
void RecordStore<Record>::SaveWhole(bool tipIs) {
    if (!BeginWholeSave()) return;
    // Must come before the names and the text are taken, as it brings the text fields up to date
    // with the typed ones.
    BeforeSave(*record_);
    const StoredNames::Write write = storedNames_.Note(NamedCards(*record_));
    // A repeat calls SaveWhole again and so sends the record as it is by then, not this text. The
    // callbacks hold `this`, so the store must outlive the save.
    GreeterClient::StartSave(
        PlayerSignals::deviceOnlyLogo, key_, StoredText(*record_), tipIs, [this] { SaveWhole(false); },
        [this, write](bool confirmed) {
            // Without confirmation the earlier names stay counted, since the server may still hold
            // the older copy.
            if (confirmed) storedNames_.Confirmed(write);
        });
}

template <class Record>
void RecordStore<Record>::NotePartSent() {
    if (record_) storedNames_.Note(NamedCards(*record_));
}

template <class Record>
Record* RecordStore<Record>::ReadLocalInfos() {
    const std::optional<std::string> text =
        JsonSerializaed::ReadFileText(Record::kRecordName, localFolder_(), fileName);
    // Null means that no text was read; malformed text throws instead. An installed local record
    // counts as the player's and may then be saved to the server.
    return text ? &Install(json::FromJson<Record>(*text), *text) : nullptr;
}

template <class Record>
void RecordStore<Record>::SaveLocalInfos() {
    if (!record_) return;
    BeforeSave(*record_);
    JsonSerializaed::SaveFileText(StoredText(*record_), localFolder_(), fileName);
}

// The member templates are defined in this source file, so a store for another record type needs
// its own line here, or it will not link.
template class RecordStore<UserInfo>;
template class RecordStore<UserMonsterInfos>;
template class RecordStore<UserEggInfos>;
template class RecordStore<UserShopInfos>;

}  // namespace quorix
