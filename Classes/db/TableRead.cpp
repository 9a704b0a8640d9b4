/*
 * Turns each `>>` into one column read on the access object and stores the converted value in the
 * caller's field. takeColumn picks between the shared column cursor and an explicit index, and the
 * matching getter overload does the read. Reads by cursor must therefore follow the order of the
 * query's columns, as one skipped or added shifts all later ones.
 */
#include "db/TableRead.h"

#include "common/utils/MyAssert.h"
#include "db/Sqlite3Helper.h"

// Keeps the bare pointer without retaining it, so the access object must outlive the reader.
TableRead::TableRead(Sqlite3Helper* dataInterface) : m_pDataInterface(dataInterface) {
    if (!m_pDataInterface)
        MyAssert("Classes/db/TableRead", __LINE__, "TableRead", "m_pDataInterface", "");
}

// -1 stands for "use the cursor", so an explicit column has to be 0 or more.
int TableRead::takeColumn() {
    return m_bExplicit ? m_nColumn : -1;
}

// Dereferences the access object unchecked; the operators test it for null first.
int TableRead::readInteger() {
    const int column = takeColumn();
    return column < 0 ? m_pDataInterface->getIntDataFromColumn()
                      : m_pDataInterface->getIntDataFromColumn(column);
}

int64_t TableRead::readInteger64() {
    const int column = takeColumn();
    return column < 0 ? m_pDataInterface->getInt64DataFromColumn()
                      : m_pDataInterface->getInt64DataFromColumn(column);
}

TableRead& TableRead::operator>>(bool& field) {
    if (m_pDataInterface)
        field = readInteger() == 1;
    return *this;
}

// The cast keeps the low bits: 300 read into an unsigned char becomes 44, and -1 into an unsigned
// int becomes 4294967295.
#define TABLE_READ_NARROWED(Type, read)                                                                      \
    TableRead& TableRead::operator>>(Type& field) {                                                          \
        if (m_pDataInterface)                                                                                \
            field = static_cast<Type>(read());                                                               \
        return *this;                                                                                        \
    }

TABLE_READ_NARROWED(char, readInteger)
TABLE_READ_NARROWED(signed char, readInteger)
TABLE_READ_NARROWED(unsigned char, readInteger)
TABLE_READ_NARROWED(short, readInteger)
TABLE_READ_NARROWED(unsigned short, readInteger)
TABLE_READ_NARROWED(int, readInteger)
TABLE_READ_NARROWED(unsigned int, readInteger)
TABLE_READ_NARROWED(long, readInteger64)
TABLE_READ_NARROWED(unsigned long, readInteger64)
TABLE_READ_NARROWED(long long, readInteger64)
TABLE_READ_NARROWED(unsigned long long, readInteger64)

#undef TABLE_READ_NARROWED

TableRead& TableRead::operator>>(float& field) {
    // Going through the double overload consumes the column just once.
    double value = 0;
    *this >> value;
    // Without this test a null access object would overwrite the field with 0.
    if (m_pDataInterface)
        field = static_cast<float>(value);
    return *this;
}

TableRead& TableRead::operator>>(double& field) {
    if (!m_pDataInterface)
        return *this;
    const int column = takeColumn();
    field = column < 0 ? m_pDataInterface->getDoubleDataFromColumn()
                       : m_pDataInterface->getDoubleDataFromColumn(column);
    return *this;
}

TableRead& TableRead::operator>>(std::string& field) {
    if (!m_pDataInterface)
        return *this;
    const int column = takeColumn();
    field = column < 0 ? m_pDataInterface->getDataFromColumn() : m_pDataInterface->getDataFromColumn(column);
    return *this;
}
