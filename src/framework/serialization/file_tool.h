#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorix {

/// Whole-file operations on plain paths; `ext` is an extension with its dot. A file is replaced atomically.
/// Failures throw std::runtime_error unless an operation says otherwise.
class FileTool {
public:
    using Text = const std::string&;
    using Data = const std::optional<std::string>&;

    /// Creates the folder `path`, or with `isfilePath` the folder that holds it.
    static void CreateDirectory(Text path, bool isfilePath);
    /// Creates an empty file unless there is one.
    static void CreateFile(Text filePath);

    /// Counts through all sub-folders.
    static int GetFilesCount(Text dirPath);
    /// The sorted names, less their extension, of the files that match a pattern such as "*.txt".
    /// Nothing when the folder is missing.
    static std::optional<std::vector<std::string>> GetFilesName(Text dirPath, Text suff);

    static void WriteFile(Text data, Text filePath);
    static void WriteFile(Text data, Text path, Text ext) { WriteFile(data, path + ext); }
    static void WriteFile(Text data, Text dirPath, Text fileName, Text ext) {
        WriteFile(data, Join(dirPath, fileName), ext);
    }

    /// Nothing when the file is missing.
    static std::optional<std::string> ReadFile(Text filePath);
    static std::optional<std::string> ReadFile(Text path, Text ext) { return ReadFile(path + ext); }
    static std::optional<std::string> ReadFile(Text dirPath, Text fileName, Text ext) {
        return ReadFile(Join(dirPath, fileName), ext);
    }

    /// Without data nothing is created.
    static void CopyDataToFile(Data data, Text destFilePath);
    static void CopyDataToFile(Data data, Text destPath, Text ext) { CopyDataToFile(data, destPath + ext); }
    static void CopyDataToFile(Data data, Text destDirPath, Text destFileName, Text ext) {
        CopyDataToFile(data, Join(destDirPath, destFileName), ext);
    }

    static void CopyFile(Text sourceFilePath, Text destFilePath) {
        CopyDataToFile(ReadFile(sourceFilePath), destFilePath);
    }
    static void CopyFile(Text sourcePath, Text destPath, Text ext) {
        CopyFile(sourcePath + ext, destPath + ext);
    }
    static void CopyFile(Text sourceDirPath, Text sourceFileName, Text destDirPath, Text destFileName,
                         Text ext) {
        CopyFile(Join(sourceDirPath, sourceFileName), Join(destDirPath, destFileName), ext);
    }

    /// Whether the file existed.
    static bool DeleteFile(Text filePath);
    static bool DeleteFile(Text path, Text ext) { return DeleteFile(path + ext); }
    static bool DeleteFile(Text dirPath, Text fileName, Text ext) {
        return DeleteFile(Join(dirPath, fileName), ext);
    }

    /// With `isfilePath`, deletes the folder that holds `path`; it must be empty unless `isDelFile` is set.
    /// A failure is only logged.
    static void DeleteDirectory(Text path, bool isfilePath, bool isDelFile);
    /// Fails rather than replace another file.
    static void RenameFile(Text sourcePath, Text destPath);

    static std::string Join(Text dirPath, Text fileName) { return dirPath + "/" + fileName; }
};

}  // namespace quorix
