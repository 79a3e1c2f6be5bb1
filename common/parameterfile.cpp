/*
 * Reads and writes parameter files made of three lines: the input path, the output path and one
 * blank-separated row of settings. VisitFields walks kRecordFields for a row type, so RowWriter
 * formats and RowReader parses the same fields in the same order. RowReader drives RowScanner,
 * which keeps the read position and the field count and builds the error message. Parse fills a
 * fresh row and copies it out only on success, so a failed parse leaves the caller's row as it
 * was. ReadParameterFile bounds the read and hands the text to SplitParameterLines.
 */
#include "common/parameterfile.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "common/fileidentity.h"

namespace kelvarin {

namespace {

// A field's name in the reader's messages: the entry's name, followed for a
// column pair by the part ("sex" "Start").
struct FieldName {
  const char* name;
  // Defaults to empty, so a field that is not part of a column pair prints only its name.
  const char* part = "";
};

// Field-by-field reader of a blank-separated row: each number skips the blanks
// before it; each character is the next character that is not a blank; the
// word is the run of non-blank characters (possibly empty at the end).
class RowScanner {
 public:
  explicit RowScanner(const std::string& line) : m_line(line) {}

  bool Int(int* value, FieldName name) {
    long long v = 0;
    if (!Number(&v, name)) return false;
    // Number allows at most 18 digits, so the long long cannot overflow; this check narrows the
    // value to the signed 32-bit range.
    if (v < -2147483647LL - 1 || v > 2147483647LL) return Fail(name, "is out of range");
    *value = static_cast<int>(v);
    return true;
  }

  bool Size(uint64_t* value, FieldName name) {
    long long v = 0;
    if (!Number(&v, name)) return false;
    *value = v < 0 ? 0 : static_cast<uint64_t>(v);
    return true;
  }

  bool Char(char* value, FieldName name) {
    // The field is counted before the check, so a missing character is reported under its own
    // field number.
    ++m_field;
    SkipBlanks();
    if (m_pos >= m_line.size()) return Fail(name, "is missing");
    *value = m_line[m_pos++];
    return true;
  }

  // Never fails and never counts a field; at the end of the line it yields an empty word.
  void Word(std::string* value) {
    SkipBlanks();
    const size_t start = m_pos;
    while (m_pos < m_line.size() && !IsBlank(m_line[m_pos])) ++m_pos;
    *value = m_line.substr(start, m_pos - start);
  }

  int fieldNumber() const { return m_field; }
  const std::string& error() const { return m_error; }

 private:
  static bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

  void SkipBlanks() {
    while (m_pos < m_line.size() && IsBlank(m_line[m_pos])) ++m_pos;
  }

  bool Number(long long* value, FieldName name) {
    // Fields are numbered from 1 in messages; a column pair counts as two or three fields.
    ++m_field;
    SkipBlanks();
    size_t pos = m_pos;
    if (pos < m_line.size() && (m_line[pos] == '-' || m_line[pos] == '+')) ++pos;
    const size_t digits = pos;
    while (pos < m_line.size() && std::isdigit(static_cast<unsigned char>(m_line[pos]))) ++pos;
    if (pos == digits) {
      // "is missing" only when the line is used up; a letter or a lone sign is "is not a number".
      return Fail(name, m_pos >= m_line.size() ? "is missing" : "is not a number");
    }
    // Leading zeros count as digits: a 19-digit "0000000000000000001" is rejected here, before
    // strtoll could see it.
    if (pos - digits > 18) return Fail(name, "is out of range");
    *value = std::strtoll(m_line.c_str() + m_pos, nullptr, 10);
    m_pos = pos;
    return true;
  }

  bool Fail(FieldName name, const char* what) {
    char text[160];
    // The message is cut to 159 characters by snprintf.
    std::snprintf(text, sizeof text, "field %d (%s%s) %s", m_field, name.name, name.part, what);
    m_error = text;
    return false;
  }

  const std::string& m_line;
  size_t m_pos = 0;
  int m_field = 0;
  std::string m_error;
};

// Visits the fields of a row type in file order, as kRecordFields gives
// them: the name of each field (for the reader's messages) and its member.
template <class Settings, class Visitor>
void VisitFields(RowType type, Settings& s, Visitor& v) {
  for (const RecordField& field : kRecordFields) {
    // Bit `type` of field.rows tells whether the field belongs to this row type.
    if ((field.rows & (RowSet{1} << type)) == 0) continue;
    switch (field.kind) {
      case RecordField::Kind::kColumns:
      case RecordField::Kind::kDateColumns:
        v.Int({field.name, "Start"}, s.*field.first);
        v.Int({field.name, "End"}, s.*field.last);
        // A column pair is written and read as Start, End and, for a field with a format member,
        // Format.
        if (field.format != nullptr) v.Int({field.name, "Format"}, s.*field.format);
        break;
      case RecordField::Kind::kNumber:
        v.Int({field.name}, s.*field.number);
        break;
      case RecordField::Kind::kSize:
        v.Size({field.name}, s.*field.size);
        break;
      case RecordField::Kind::kCode:
        v.Char({field.name}, s.*field.code);
        break;
      case RecordField::Kind::kCodes:
        // Each code of a kCodes field is its own blank-separated field.
        for (auto& code : s.*field.codes) v.Char({field.name}, code);
        break;
      case RecordField::Kind::kText:
        v.Word({field.name}, s.*field.text);
        break;
    }
  }
}

// Writes the fields blank-separated: numbers in decimal, characters as
// themselves, the word as it stands (an empty one leaves the trailing blank).
class RowWriter {
 public:
  void Int(FieldName, int value) { Field(std::to_string(value)); }
  void Size(FieldName, uint64_t value) { Field(std::to_string(value)); }
  void Char(FieldName, char value) { Field(std::string(1, value)); }
  void Word(FieldName, const std::string& value) { Field(value); }
  std::string Line() const { return m_text + "\n"; }

 private:
  void Field(const std::string& text) {
    // Puts a blank before every field but the first; an empty last word therefore leaves a
    // trailing blank.
    if (m_any) m_text += ' ';
    m_text += text;
    m_any = true;
  }
  std::string m_text;
  bool m_any = false;
};

// Reads the fields with the scanner until one fails or `limit` are read.
class RowReader {
 public:
  RowReader(const std::string& line, int limit) : m_scan(line), m_limit(limit) {}
  void Int(FieldName name, int& value) {
    if (Take()) m_ok = m_scan.Int(&value, name);
  }
  void Size(FieldName name, uint64_t& value) {
    if (Take()) m_ok = m_scan.Size(&value, name);
  }
  void Char(FieldName name, char& value) {
    if (Take()) m_ok = m_scan.Char(&value, name);
  }
  void Word(FieldName, std::string& value) {
    if (Take()) m_scan.Word(&value);
  }
  bool ok() const { return m_ok; }
  const std::string& error() const { return m_scan.error(); }

 private:
  // Each visitor call counts against the limit, each code of a kCodes field too; after the first
  // failure nothing more is read.
  bool Take() { return m_ok && m_taken++ < m_limit; }
  RowScanner m_scan;
  int m_limit;
  int m_taken = 0;
  bool m_ok = true;
};

template <class Row>
bool Parse(RowType type, const std::string& line, Row* row, std::string* error, int limit) {
  Row parsed;
  // A limit of 0 or less reads every field; fields beyond a positive limit keep the defaults of a
  // freshly constructed Row.
  RowReader reader(line, limit > 0 ? limit : 1000);
  VisitFields(type, parsed, reader);
  if (!reader.ok()) {
    if (error) *error = reader.error();
    return false;
  }
  *row = parsed;
  return true;
}

}  // namespace

std::string FormatRow(RowType type, const RecordSettings& settings) {
  RowWriter writer;
  VisitFields(type, settings, writer);
  return writer.Line();
}

std::string FormatRow(const ConversionRow& row) { return FormatRow(kConversionRowType, row); }
std::string FormatRow(const CheckRow& row) { return FormatRow(kCheckRowType, row); }
std::string FormatRow(const MultiplePrimaryRow& row) {
  return FormatRow(kMultiplePrimaryRowType, row);
}

// fieldsNeeded lets a conversion row be read from its leading fields only; check and
// multiple-primary rows always read all of theirs.
bool ParseRow(const std::string& line, ConversionRow* row, std::string* error, int fieldsNeeded) {
  return Parse(kConversionRowType, line, row, error, fieldsNeeded);
}
bool ParseRow(const std::string& line, CheckRow* row, std::string* error) {
  return Parse(kCheckRowType, line, row, error, 0);
}
bool ParseRow(const std::string& line, MultiplePrimaryRow* row, std::string* error) {
  return Parse(kMultiplePrimaryRowType, line, row, error, 0);
}

ParameterFileStatus ReadParameterFile(const std::string& path, ParameterFileLines* lines) {
  OpenForReading opened;
  const int fd = OpenRegularFile(path, &opened);
  if (fd < 0) return ParameterFileStatus::kCannotOpen;
  // One byte beyond the bound tells a file that is larger.
  std::string text(kMaxParameterFileBytes + 1, '\0');
  bool failed = false;
  const size_t size = ReadUpTo(fd, text.data(), text.size(), &failed);
  ::close(fd);
  if (failed) return ParameterFileStatus::kReadError;
  const bool moreBeyond = size > kMaxParameterFileBytes;
  text.resize(std::min(size, kMaxParameterFileBytes));
  return SplitParameterLines(text, moreBeyond, lines);
}

ParameterFileStatus SplitParameterLines(std::string_view text, bool moreBeyond,
                                        ParameterFileLines* lines) {
  std::string* targets[3] = {&lines->inputPath, &lines->outputPath, &lines->row};
  size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    // Fewer than three lines gives kIncomplete, or kTooLarge when bytes were cut off, since the
    // missing lines may lie beyond the bound.
    if (pos >= text.size()) {
      return moreBeyond ? ParameterFileStatus::kTooLarge : ParameterFileStatus::kIncomplete;
    }
    size_t end = text.find('\n', pos);
    // A line with no newline that reaches the cut-off point may itself be cut, so it is not taken;
    // at the true end of the file it is.
    if (end == std::string_view::npos && moreBeyond) return ParameterFileStatus::kTooLarge;
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    // Drops one carriage return so that CRLF lines read like LF lines; anything after the third
    // line is ignored.
    if (end > pos && text[end - 1] == '\r') --end;
    targets[i]->assign(text.substr(pos, end - pos));
    pos = next;
  }
  // A file name ends at its first NUL: the rest of such a path would be lost.
  if (lines->inputPath.find('\0') != std::string::npos ||
      lines->outputPath.find('\0') != std::string::npos)
    return ParameterFileStatus::kNulInPath;
  return ParameterFileStatus::kOk;
}

bool FitsParameterLine(const std::string& path) {
  // The length 3 keeps the NUL in the set; a plain C string would end before it.
  return path.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

bool WriteParameterFile(const std::string& path, const std::string& inputPath,
                        const std::string& outputPath, const std::string& row) {
  // A newline, CR or NUL in a path would shift or cut the three lines on reading back.
  if (!FitsParameterLine(inputPath) || !FitsParameterLine(outputPath)) return false;
  // Emptied only once it is known to be a regular file.
  const int fd = OpenRegularFileForWriting(path);
  if (fd < 0) return false;
  // Emptied only after the open has confirmed a regular file, so a pipe or device at the path is
  // never truncated.
  if (::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return false;
  }
  // After fdopen succeeds, fclose owns and closes the descriptor; only a failed fdopen closes it
  // by hand.
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    ::close(fd);
    return false;
  }
  bool ok = std::fprintf(file, "%s\n%s\n", inputPath.c_str(), outputPath.c_str()) >= 0;
  // The row is written as given: FormatRow's row already ends in a newline. An empty row leaves a
  // two-line file, which SplitParameterLines reads as kIncomplete.
  if (ok && !row.empty()) ok = std::fwrite(row.data(), 1, row.size(), file) == row.size();
  // Flush and close both run even after a failed write, and a failure at any step returns false.
  ok = (std::fflush(file) == 0) && ok;
  ok = (std::fclose(file) == 0) && ok;
  return ok;
}

}  // namespace kelvarin
