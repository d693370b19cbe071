/*
 * Logs the construction and destruction of a presentation model, so its lifetime can be followed.
 */
#include "data/goals/MOXGoalsPresentationModel.h"

MOXGoalsPresentationModel::MOXGoalsPresentationModel() {
    engine::log("CONSTRUCTOR finished MOXGoalsPresentationModel");
}

MOXGoalsPresentationModel::~MOXGoalsPresentationModel() {
    engine::log("DESTRUCTOR finished MOXGoalsPresentationModel");
}
