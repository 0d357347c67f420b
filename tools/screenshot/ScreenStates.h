#pragma once

#include "FakeRepository.h"

#include <QString>

#include <optional>

// How the fake repository answers for each state a screenshot shows.
namespace ScreenStates {

enum class State {
    loading, // nothing answers while the shot is taken
    error,   // every operation fails with the network error
    empty,   // every operation answers with an empty value
    data,    // samples where given, else as empty
};

std::optional<State> parse(const QString &name);

// Scripts every operation. The data state reads <samples>/<operation>.json:
// the answer's record (or list of records) as its reader takes it.
void script(FakeRepository &fake, State state, const QString &samples = {});

} // namespace ScreenStates
