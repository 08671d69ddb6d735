/*
 * Holds the checks behind the templates of EventCenter. The table stores listeners as untyped
 * pointers, so each lookup compares the recorded type with the caller's before the template casts
 * the pointer back. Lookups return a shared copy, which keeps the listeners alive even if a
 * callback clears the table during a broadcast.
 */
#include "framework/events/event_center.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/text.h"

namespace quorix {

void EventCenter::ThrowAddMismatch(EventCode eventCode, const std::type_info& held,
                                   const std::type_info& added) {
    throw std::logic_error(
        fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                    EnumUtils::GetName(eventCode), TypeName(held), TypeName(added)));
}

std::shared_ptr<void> EventCenter::ForRemoval(EventCode eventCode, const std::type_info& type) {
    const std::string_view name = EnumUtils::GetName(eventCode);
    const auto found = m_EventTable.find(eventCode);
    if (found == m_EventTable.end()) throw std::logic_error(fmt::format("移除监听错误：没有事件码{0}", name));

    const Entry& entry = found->second;
    // Tested before the type is read, because an entry without listeners may have no type either.
    if (!entry.listeners) throw std::logic_error(fmt::format("移除监听错误：事件{0}没有对应的委托", name));
    if (*entry.type != type) {
        throw std::logic_error(fmt::format(
            "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", name,
            TypeName(*entry.type), TypeName(type)));
    }
    return entry.listeners;
}

std::shared_ptr<void> EventCenter::ForBroadcast(EventCode eventCode, const std::type_info& type) {
    const auto found = m_EventTable.find(eventCode);
    if (found == m_EventTable.end()) return nullptr;

    const Entry& entry = found->second;
    // Types must match exactly, without conversions: broadcasting the literal 1 to listeners that
    // take a float throws, since the argument is deduced as int.
    if (!entry.listeners || *entry.type != type) {
        throw std::logic_error(
            fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", EnumUtils::GetName(eventCode)));
    }
    return entry.listeners;
}

}  // namespace quorix
