/*
 * Packs rows of text fields into one string and unpacks them again. Because tabs and line breaks
 * inside fields are escaped, the splitter can take each raw one as a separator. Every record is
 * closed by a line break, the last too, which lets a record of one empty field survive the round
 * trip.
 */
#include "platform/services/records.hpp"

#include <utility>

namespace platform::services {

std::string join_records(const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) text.push_back('\t');
            for (const char c : record[i]) {
                switch (c) {
                    case '\\': text += "\\\\"; break;
                    case '\t': text += "\\t"; break;
                    case '\n': text += "\\n"; break;
                    default: text.push_back(c);
                }
            }
        }
        text.push_back('\n');
    }
    return text;
}

std::vector<Record> split_records(std::string_view text) {
    std::vector<Record> records;
    // Starting with one empty field keeps `record.back()` valid and gives every returned record a
    // `front`.
    Record record{std::string()};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            records.push_back(std::exchange(record, Record{std::string()}));
        } else if (c == '\t') {
            record.emplace_back();
        } else if (c == '\\' && i + 1 < text.size()) {
            const char escaped = text[++i];
            // Any other escaped character stands for itself, which covers the doubled backslash. A
            // lone backslash ending the text is kept as it is.
            record.back().push_back(escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped);
        } else {
            record.back().push_back(c);
        }
    }
    // A last line without its line break is a record too.
    if (record.size() > 1 || !record.front().empty()) records.push_back(std::move(record));
    return records;
}

}  // namespace platform::services
