/*
 * Finds a message number by a linear walk of the name table, comparing lengths before letters; the
 * first entry that matches wins.
 */
#include "automation/message_names.h"
#include <strings.h>

namespace platform::automation {

std::optional<UINT> message_by_name(std::string_view name) {
    for (size_t i = 0; i < kMessageNameCount; ++i) {
        const MessageName& m = kMessageNames[i];
        if (std::char_traits<char>::length(m.name) == name.size() &&
            strncasecmp(m.name, name.data(), name.size()) == 0)
            return m.value;
    }
    return std::nullopt;
}

} // namespace platform::automation
