/// Samples of operations that are added to a type from outside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/json/json.h"

namespace quorix {

struct Student {
    std::string StuInfo() const { return "学生基本信息"; }
    std::string getStuInfo(const std::string& stuName, const std::string& stuNum) const {
        return "学生信息：\n姓名：" + stuName + " \n学号：" + stuNum;
    }
};

namespace ExtensionMethod {

inline std::string ExtensionStuInfo(const Student& student) {
    return student.StuInfo();
}

inline std::string ExtensionGetStuInfo(const Student& student, const std::string& stuname,
                                       const std::string& stunum) {
    return student.getStuInfo(stuname, stunum) + "\n读取完毕";
}

inline std::optional<std::string> EscapedUrl(const std::optional<std::string>& _content) {
    return _content ? std::optional(ReplaceAll(*_content, "\\", "%5C")) : std::nullopt;
}

}  // namespace ExtensionMethod

namespace ListExtension {

/// For elements with a `Clone` of their own.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> copies;
    for (const T& element : list) copies.push_back(element.Clone());
    return copies;
}

/// A deep copy of a record's stored fields, by way of its text. Throws json::Error.
template <class Record>
Record Clone(const Record& record) {
    return json::FromJson<Record>(json::ToJson(record));
}

}  // namespace ListExtension
}  // namespace quorix
