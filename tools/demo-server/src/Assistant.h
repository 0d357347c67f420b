#pragma once

#include "Json.h"

#include <string>
#include <vector>

namespace zv {

// The assistant's fixed answers: picked by the topic words of the question, so
// the same question always gets the same reply.
std::string assistantReply(const std::string &question, const std::string &userName);

struct CvInputs {
    std::optional<std::string> achievements;
    std::optional<std::string> courses;
    std::vector<std::string> workLines;
    std::optional<std::string> bachelorUniversity;
    std::optional<std::string> bachelorSpecialty;
    std::optional<std::string> masterUniversity;
    std::optional<std::string> masterSpecialty;
};

// Rewrites the two free texts of the CV from what the user wrote.
std::pair<std::string, std::string> enhanceCv(const CvInputs &in);

} // namespace zv
