/// What the four stores share: one record held for the run, and the knowledge of whether it is the player's
/// or only stands in for one that could not be read. A stand-in is never saved. Main thread only.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/player/stored_names.h"
#include "engine/json/text.h"

namespace quorix {

template <class Record>
class RecordStore {
public:
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    virtual ~RecordStore() = default;

    /// Installs the record as the player's, without any other effect on it. It may be the server's copy, so
    /// the cards that it names count as named there until a later whole save is confirmed.
    void UpdateInfos(Record record);

    /// Notes a change made in place that is to be saved later, so that quitting does not lose it.
    void MarkChanged() { changed_ = true; }
    bool IsChanged() const { return changed_; }

    /// Adds the cards that the record names, as it is held and as the server may still hold it.
    void AddNamedCards(std::unordered_set<int>& ids) const;
    /// How many different sets of cards the server's copy may name.
    std::size_t NamedCardSets() const { return storedNames_.Size(); }

    // The local-file variant.
    const std::string fileName;
    Record* ReadLocalInfos();
    void SaveLocalInfos();

protected:
    using Folder = std::string (*)();
    enum class Origin {
        Player,
        Blank,   ///< a default; the server holds nothing that it could overwrite
        StandIn  ///< a default for a record that could not be read
    };

    RecordStore(std::string key, std::string localFileName, Folder localFolder);

    /// Takes out what this build cannot use, before AfterLoad. `storedText` is what the record was read from.
    virtual void SetAside(Record&, std::string_view /*storedText*/) {}
    /// Fill the typed twins from their texts, and the other way round.
    virtual void AfterLoad(Record&) {}
    virtual void BeforeSave(Record&) {}
    /// What a whole save stores for the record.
    virtual std::string StoredText(const Record& record) const;
    /// The identifiers of the cards that the record refers to.
    virtual std::vector<int> NamedCards(const Record&) const { return {}; }

    Record* Held() { return record_ ? &*record_ : nullptr; }
    bool HoldsPlayersRecord() const { return record_ && origin_ == Origin::Player; }
    /// UpdateInfos, SetAside and AfterLoad, for a record read from `storedText`.
    Record& Install(Record record, std::string_view storedText);
    /// The held record; otherwise the server's, read while the caller waits; otherwise a default.
    Record& HeldOrFetched();
    Record& HoldDefault(Origin origin);
    /// The empty text is a new record. Throws json::Error.
    static Record Parse(const std::string& text);
    /// Makes each element of `list` that `setAside` picks be written as the object that it was stored as,
    /// `list` having been read from the member `listName` of `storedText`. Reads the text again only when
    /// it picks one.
    template <class Element, class Pick>
    static void KeepAsStored(const std::vector<Element>& list, std::string_view storedText,
                             std::string_view listName, Pick setAside) {
        if (std::ranges::none_of(list, setAside)) return;
        const std::vector<json::StoredObject> stored = json::StoredObject::ElementsOf(storedText, listName);
        for (std::size_t index = 0; index < std::min(list.size(), stored.size()); ++index) {
            if (setAside(list[index])) list[index]->KeepStoredObject(stored[index]);
        }
    }

    /// False, with a log line, when nothing may be sent.
    bool CanSave() const;
    /// CanSave, for a save that takes in every change so far.
    bool BeginWholeSave();
    /// Starts a save of the whole record as it is now, and is repeated until it is confirmed.
    void SaveWhole(bool tipIs);
    /// For a write of a part of the record that is sent now.
    void NotePartSent();

private:
    std::string key_;
    Folder localFolder_;
    std::optional<Record> record_;
    Origin origin_ = Origin::Player;
    bool changed_ = false;
    StoredNames storedNames_;
};

}  // namespace quorix
