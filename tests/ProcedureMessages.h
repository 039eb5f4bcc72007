/*
 * Gives the tests one shared set of expected texts, declared inline so that the sources including
 * it use the same string objects.
 */
#pragma once
#include <string>

// The messages both interpreters answer with, spelt out here as the user reads them.
inline const std::string kAccepted = "Процедура принята";
inline const std::string kError00 = "Ошибка00: процедура записана неверно";
inline const std::string kError01 = "Ошибка01: неверная запись процедуры";
inline const std::string kError02 = "Ошибка02: скобка отсутствует";
inline const std::string kError03 = "Ошибка03: неправильная постановка открывающей скобки";
inline const std::string kError04 = "Ошибка04: неверная постановка запятых в процедуре";
inline const std::string kError05 =
    "Ошибка05: неправильная постановка закрывающей скобки или дополнительная ненужная запись в конце процедуры";
// The numbers jump from 05 to 10 and 12: these two concern an element that does not exist, not the
// way the procedure is written.
inline const std::string kError10 = "Ошибка10: попытка удаления несуществующего элемента";
inline const std::string kError12 = "Ошибка12: попытка редактирования несуществующего элемента";
