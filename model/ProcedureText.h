#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/Procedures.h"

// The part of the procedure language that the point and the line interpreters share:
// normalising the typed text, the format checks with messages 00 to 05, splitting and
// checking the parameters, and answering the host.

// What a parameter must be, and what is said when it is not.
struct ParameterCheck {
  enum Kind { kWholeNumber, kColorName } kind;
  const char* message;
};

// A procedure of a language: its lower-case name and one check for each parameter.
// Its text holds one comma fewer than it has parameters.
struct ProcedureSyntax {
  std::string_view name;
  std::span<const ParameterCheck> parameters;
};

inline constexpr int kMaxParameters = 5;

// A procedure text that passed the format checks. The parameters are views into the
// normalised text; a parameter missing from the text is empty.
struct ParsedProcedure {
  int procedure = -1;  // index into the language's syntax table
  std::array<std::string_view, kMaxParameters> parameters{};
};

// Folds the ASCII capitals to lower case and removes every blank (character 32).
std::string NormalizeProcedureText(std::string_view text);
// The same into a text of the caller's, which keeps its room from one line to the next.
void NormalizeProcedureText(std::string_view text, std::string& normalized);

// Runs the format and parameter checks on a non-empty normalised text. `language`
// lists the procedures in the order in which their names are looked for. Returns the
// message of the first failed check, or nullptr when `parsed` holds the procedure.
const char* ParseProcedure(std::string_view text, std::span<const ProcedureSyntax> language,
                           ParsedProcedure& parsed);

// Checks that need the model, and the change itself: returns the failure message, or
// nullptr once the model has been changed.
using ApplyParsedProcedure = const char* (*)(WireModel& model, const ParsedProcedure& parsed);

// One whole run of an interpreter on the typed text: an empty text clears the status
// line; a failure shows its message and changes nothing; success is answered with
// kProcedureAccepted after a redraw in interpretative mode.
void RunProcedure(ProcedureHost& host, std::string_view typed, std::span<const ProcedureSyntax> language,
                  ApplyParsedProcedure apply);

// NewPoint and NewLine as their interpreters check them, for texts of many
// procedures (a pasted text) read with the same checks and messages.
extern const ProcedureSyntax kNewPointSyntax;
extern const ProcedureSyntax kNewLineSyntax;

inline constexpr const char* kProcedureAccepted = "Процедура принята";
inline constexpr const char* kCreatingExisting = "Ошибка11: попытка создания уже существующего элемента";
inline constexpr const char* kDeletingMissing = "Ошибка10: попытка удаления несуществующего элемента";
inline constexpr const char* kEditingMissing = "Ошибка12: попытка редактирования несуществующего элемента";
inline constexpr const char* kMissingFirstPoint = "Ошибка17 : точка, указанная в первом параметре, не существует";
inline constexpr const char* kMissingSecondPoint = "Ошибка17 : точка, указанная во втором параметре, не существует";
