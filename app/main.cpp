/*
 * Hands the command line to ClientRun::run and exits with its result.
 */
#include "app/ClientRun.h"

int main(int argc, char** argv)
{
    return ClientRun::run(argc, argv);
}
