// cncal_engine_record: writes the engine record to the file given (or to standard output).
#include "calendar/engine/YearTableGenerator.h"
#include "tools/engine_record/EngineRecord.h"

int main(int argc, char** argv) {
    return CnCalendar::yeartable::WriteGeneratedTable({engine_record::EngineRecord(), {}},
                                                      "cncal_engine_record", argc, argv);
}
