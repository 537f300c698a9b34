#pragma once

#include <vector>

// Lists of records that start with their number, counted from 1: maps, cards, trophies and days.
namespace bonbon {

template <class Record>
std::vector<Record> numberedRecords(int count) {
    std::vector<Record> records;
    for (int id = 1; id <= count; ++id) records.push_back({id});
    return records;
}

template <class Records>
auto* findRecord(Records& records, int id) {
    return id >= 1 && id <= std::ssize(records) ? &records[id - 1] : nullptr;
}

// An unknown number gives a record that has it and nothing else.
template <class Record>
Record recordOrBlank(const std::vector<Record>& records, int id) {
    const Record* record = findRecord(records, id);
    return record ? *record : Record{id};
}

}  // namespace bonbon
