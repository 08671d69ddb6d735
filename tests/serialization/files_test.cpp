/*
 * Saves, loads and manages files in a temporary folder, from whole records down to plain file
 * operations. Records go through DataLoader or JsonSerializaed as JSON in .txt files or as typed
 * .bytes files. The last argument of those calls chooses between the resources folder (true) and
 * the path as given (false). Missing files give empty results, while damaged ones throw.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/serialization/assets_path.h"
#include "framework/serialization/data_loader.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

struct Note {
    int number = 0;

    QUORIX_RECORD(Note, number)
};

// Has the same field as Note, so just the type tells their files apart.
struct Memo {
    int number = 0;

    QUORIX_RECORD(Memo, number)
};

class RecordFiles : public testing::Test {
protected:
    TempFolder folder_;
    // Refers to the path inside folder_, which must therefore be declared first.
    const std::string& root_ = folder_.Path();
    DataLoader& loader_ = DataLoader::Instance();
};

TEST_F(RecordFiles, ALocalRecordIsSavedIntoANewFolderAndReplaced) {
    // The store path is asked for after this call because it lies under the data folder. The
    // setting is static, so a test that needs it sets it itself.
    Application::SetDataFolder(root_);
    const std::string store = AssetsPath::PersPath::USER_DATA();
    loader_.Save(Note{1000}, store, "note", SerializaedType::Json, false);
    // The second save must replace the first: one file remains, and it holds the 2.
    loader_.Save(Note{2}, store, "note", SerializaedType::Json, false);

    EXPECT_EQ(FileTool::ReadFile(root_ + "/GameData/UserData/note.txt"), R"({"number":2})");
    EXPECT_EQ(FileTool::GetFilesCount(store), 1);
    EXPECT_EQ(loader_.Load<Note>(store, "note", SerializaedType::Json, false).value().number, 2);
    // A format number that is neither Json nor Binary gives an empty result and does not throw.
    EXPECT_FALSE(loader_.Load<Note>(store, "note", static_cast<SerializaedType>(2), false));
}

TEST_F(RecordFiles, AMissingRecordWarnsAndABrokenOneThrows) {
    Resources::SetRoot(root_);
    EXPECT_FALSE(JsonSerializaed::Load<Note>("Data/none", true));
    // The warning names the record type and the path, without an extension.
    EXPECT_THAT(Log::Recent().back().text, StartsWith("[数据读取 失败][TYPE]:Note  [Path]:Data/none"));

    FileTool::WriteFile("{", root_, "broken", ".txt");
    EXPECT_THROW(JsonSerializaed::Load<Note>("broken", true), json::Error);
}

TEST_F(RecordFiles, ResourcesAreWrittenBackOnlyInsideTheirFolder) {
    // The resources folder is a subfolder here, so "../outside" would land elsewhere in the
    // temporary folder.
    Resources::SetRoot(folder_.File("assets"));
    JsonSerializaed::Save(Note{1}, "Notes", "a", true);
    JsonSerializaed::Save(Note{2}, "Notes", "b", true);
    EXPECT_THROW(JsonSerializaed::Save(Note{3}, "../outside", true), std::runtime_error);

    // Despite its name this returns the loaded records, in the order of their file names.
    EXPECT_EQ(AssetsPath::ResPath::GetFilesName<Note>("Notes").at(1).number, 2);
    // Counts from the outer folder down through its subfolders, so a file written by the refused
    // save would make it three.
    EXPECT_EQ(FileTool::GetFilesCount(root_), 2);
}

TEST_F(RecordFiles, AByteFileLoadsOnlyAsItsOwnType) {
    loader_.Save(Note{4}, root_, "note", SerializaedType::Binary, false);
    EXPECT_EQ(loader_.Load<Note>(root_, "note", SerializaedType::Binary, false).value().number, 4);
    // The file states which type it holds. Another type gives an empty result, as a missing file
    // does, whereas unreadable content throws and is logged.
    EXPECT_FALSE(loader_.Load<Memo>(root_, "note", SerializaedType::Binary, false));
    EXPECT_FALSE(loader_.Load<Note>(root_, "none", SerializaedType::Binary, false));

    FileTool::WriteFile("junk", root_, "note", ".bytes");
    EXPECT_THROW(loader_.Load<Note>(root_, "note", SerializaedType::Binary, false), std::runtime_error);
    EXPECT_THAT(Log::Recent().back().text, testing::HasSubstr("反序列化异常"));
}

TEST_F(RecordFiles, FilesAreListedCopiedAndMovedWithoutLosingOne) {
    FileTool::WriteFile("one", root_, "a", ".txt");
    // The file exists already and must keep its text; the copy below reads "one" because of that.
    FileTool::CreateFile(folder_.File("a.txt"));
    FileTool::CreateFile(folder_.File("c.png"));
    FileTool::CopyFile(root_, "a", root_, "b", ".txt");
    // Copying a missing source passes quietly and leaves nothing to list in the target folder.
    FileTool::CopyFile(root_, "none", folder_.File("sub"), "d", ".txt");

    EXPECT_THAT(FileTool::GetFilesName(root_, "*.txt"), Optional(ElementsAre("a", "b")));
    EXPECT_FALSE(FileTool::GetFilesName(folder_.File("sub"), "*.txt"));
    // Renaming onto an existing file is refused, so b.txt keeps its content.
    EXPECT_THROW(FileTool::RenameFile(folder_.File("c.png"), folder_.File("b.txt")), std::runtime_error);
    EXPECT_EQ(FileTool::ReadFile(root_, "b", ".txt"), "one");
    EXPECT_TRUE(FileTool::DeleteFile(root_, "b", ".txt"));
    // The result tells whether there was a file to delete.
    EXPECT_FALSE(FileTool::DeleteFile(root_, "b", ".txt"));
}

TEST_F(RecordFiles, AFolderWithFilesIsDeletedOnlyOnRequest) {
    const std::string file = folder_.File("sub/a.txt");
    FileTool::WriteFile("one", file);
    // Neither flag is enough by itself; the file goes once both are set.
    FileTool::DeleteDirectory(file, true, false);
    FileTool::DeleteDirectory(file, false, true);
    EXPECT_TRUE(FileTool::ReadFile(file));
    FileTool::DeleteDirectory(file, true, true);
    EXPECT_FALSE(FileTool::ReadFile(file));
}

}  // namespace
}  // namespace quorix
