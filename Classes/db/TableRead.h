#pragma once
// Reads the columns of the access object's current row, one after another,
// into the fields of a row record. The position in the row is the access
// object's column cursor.
#include <cstddef>
#include <cstdint>
#include <string>

class Sqlite3Helper;

class TableRead {
public:
    // A null access object is reported; every read through the reader then
    // does nothing.
    explicit TableRead(Sqlite3Helper* dataInterface);

    // True exactly when the integer is 1.
    TableRead& operator>>(bool& field);
    // Narrowed from the 32-bit integer.
    TableRead& operator>>(char& field);
    TableRead& operator>>(signed char& field);
    TableRead& operator>>(unsigned char& field);
    TableRead& operator>>(short& field);
    TableRead& operator>>(unsigned short& field);
    TableRead& operator>>(int& field);
    TableRead& operator>>(unsigned int& field);
    // long is 64 bits wide here, so it takes the 64-bit integer whole, as
    // long long does.
    TableRead& operator>>(long& field);
    TableRead& operator>>(unsigned long& field);
    TableRead& operator>>(long long& field);
    TableRead& operator>>(unsigned long long& field);
    // Narrowed from the double.
    TableRead& operator>>(float& field);
    TableRead& operator>>(double& field);
    TableRead& operator>>(std::string& field);
    // A run of columns of one type, in order.
    template <class T, std::size_t N> TableRead& operator>>(T (&fields)[N]) {
        for (T& field : fields)
            *this >> field;
        return *this;
    }

    // The same for an explicit column; the cursor stays where it is.
    template <class T> TableRead& getRowData(T& field, int column) {
        m_nColumn = column;
        m_bExplicit = true;
        *this >> field;
        m_bExplicit = false;
        return *this;
    }

private:
    // The column the next read takes: the explicit one, or the cursor's
    // (which then moves on).
    int takeColumn();
    int64_t readInteger64();
    int readInteger();

    Sqlite3Helper* m_pDataInterface;
    int m_nColumn = 0;
    bool m_bExplicit = false;
};
