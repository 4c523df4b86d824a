// The table of analysis codes: see codetable.h.
#include "core/codetable.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace hx {

namespace {

using C = Cap;
using R = Rec;

// In the order of the code numbers. Titles as the messages of the writers
// name the codes.
constexpr Codedesc table[] = {
    {.code = Outcode::autodyn,
     .title = "AUTODYN",
     .names = "autodyn autodyne",
     .caps = {C::taskblocks, C::taskblockfile, C::noblockshells, C::noblocktrans, C::trbbtasks, C::material2kind, C::nobeams},
     .writes = {}},
    {.code = Outcode::lsnike3d,
     .title = "LS-NIKE3D",
     .names = "lsnike3d",
     .caps = {C::totalmass, C::linearsolids, C::linearshells},
     .matwords = "lsnkmats",
     .optwords = "lsnkopts",
     .densityword = 4,
     .writes = {R::pressures, R::sharedcons, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities, R::fixed,
                R::interfaces, R::displacements, R::wallnodes, R::stonewalls, R::tempprofiles, R::nodehists,
                R::elemhists, R::loadcurves, R::rigidbodies, R::mpcs, R::springs, R::springends, R::beamrules, R::shellrules,
                R::beamorients, R::beamsections, R::shellthicks, R::masses, R::masspoints, R::buoyancy,
                R::curveheads, R::totalmasses, R::curvetables}},
    {.code = Outcode::nike3d,
     .title = "NIKE3D",
     .names = "nike3d fnike3d",
     .caps = {C::brickrotfixed, C::totalmass, C::loadcurves, C::sectthick, C::shellrefword, C::linearshells, C::brick20form},
     .matwords = "nikemats",
     .optwords = "nikeopts",
     .densityword = 4,
     .writes = {R::pressures, R::sharedcons, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities, R::fixed,
                R::interfaces, R::displacements, R::wallnodes, R::stonewalls, R::tempprofiles, R::nodehists,
                R::elemhists, R::loadcurves, R::rigidbodies, R::mpcs, R::springs, R::springends, R::beamrules, R::shellrules,
                R::beamorients, R::beamsections, R::shellthicks, R::masses, R::masspoints, R::curveheads,
                R::totalmasses, R::curvetables}},
    {.code = Outcode::dyna3d,
     .title = "DYNA3D",
     .names = "dyna3d",
     .caps = {C::thickshells, C::totalmass, C::sectthick, C::shellrefword, C::linearsolids, C::linearshells},
     .matwords = "dynamats dynaeos",
     .optwords = "dynaopts",
     .densityword = 4,
     .writes = {R::joints, R::sharedcons, R::pressures, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities,
                R::temperatures, R::fixed, R::interfaces, R::displacements, R::pvelocities, R::accelerations,
                R::rigidloads, R::wallnodes, R::jointnodes, R::localcons, R::surfcons, R::tempprofiles, R::nodehists,
                R::elemhists, R::crosssections, R::momentums, R::failnodes, R::springends, R::nonreflecting,
                R::savesegs, R::symfails, R::loadcurves, R::stonewalls, R::detpoints, R::beamrules, R::shellrules,
                R::springs, R::masses, R::masspoints, R::mpcs, R::rigidmerges, R::beamorients, R::beamsections,
                R::shellthicks, R::followforces, R::curveheads, R::rigidrots, R::totalmasses, R::settemps, R::curvetables, R::parttemps}},
    {.code = Outcode::onike3d,
     .title = "ONIKE3D",
     .names = "onike3d nnike3d",
     .caps = {C::brickrotfixed, C::totalmass, C::loadcurves, C::sectthick, C::shellrefword, C::linearshells, C::brick20form},
     .densityword = 4,
     .writes = {R::pressures, R::sharedcons, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities, R::fixed,
                R::interfaces, R::displacements, R::wallnodes, R::stonewalls, R::nodehists, R::elemhists,
                R::loadcurves, R::mpcs, R::beamrules, R::shellrules, R::beamorients, R::beamsections, R::shellthicks,
                R::totalmasses, R::curvetables}},
    {.code = Outcode::nastran,
     .title = "NASTRAN",
     .names = "nastran",
     .caps = {C::totalmass, C::brick20form, C::hex27form, C::beams3, C::spwcards, C::beamoffsets, C::beamreleases, C::idoffsets},
     .matwords = "nastmats",
     .optwords = "nastopts",
     .densityword = 24,
     .writes = {R::pressures, R::shellpressures, R::forces, R::moments, R::velocities, R::fixed, R::nodesets,
                R::elemsets, R::unlabelled, R::curveheads, R::displacements, R::setcons,
                R::springends, R::rotvelocities, R::initdisps, R::initrots, R::localcons, R::surfcons,
                R::beamdeforms, R::masses, R::masspoints, R::springs, R::springdefs, R::rigidelems, R::welds,
                R::equations, R::mpcs, R::sharedcons, R::shelloffsets, R::shellthicks, R::shellangles, R::shellsystems, R::solidsystems, R::tractions, R::totalmasses, R::beamorients, R::settemps, R::curvetables},
     .writesbytemp = {R::settemps}},
    {.code = Outcode::lsdyna_fixed,
     .title = "LS-DYNA fixed format",
     .names = "lsdyna lsdyna3d",
     .ask = Codeask::fixedkeyword,
     .answer = "fixed",
     .caps = {C::thickshells, C::totalmass, C::loadcurves, C::tablesectthick, C::linearsolids, C::linearshells},
     .matwords = "lsdymats lsdyeos lsdythmt",
     .optwords = "lsdyopts",
     .densityword = 4,
     .settings = "LS-DYNA control and database settings",
     .writes = {R::joints, R::sharedcons, R::pressures, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities,
                R::temperatures, R::fixed, R::interfaces, R::displacements, R::pvelocities, R::accelerations,
                R::wallnodes, R::jointnodes, R::localcons, R::surfcons, R::tempprofiles, R::nodehists,
                R::elemhists, R::momentums, R::failnodes, R::springends, R::nonreflecting, R::symfails,
                R::loadcurves, R::stonewalls, R::detpoints, R::beamrules, R::shapesections, R::shellrules, R::springs, R::springdefs,
                R::masses, R::masspoints, R::mpcs, R::rigidmerges, R::beamorients, R::beamsections, R::shellthicks,
                R::ifacedefs, R::shellsolids, R::alesmooths, R::bndtemps, R::inittemps, R::heatgens, R::fluxes,
                R::efluxes, R::convections, R::radiations, R::tracers, R::rigidbodies, R::totalmasses, R::settemps, R::curvetables, R::parttemps}},
    {.code = Outcode::lsdyna_keyword,
     .title = "LS-DYNA keyword",
     .names = "lsdyna lsdyna3d",
     .ask = Codeask::fixedkeyword,
     .answer = "keyword",
     .caps = {C::thickshells, C::symmsplit, C::totalmass, C::loadcurves, C::tablesectthick, C::failsolids, C::tet10form,
              C::linearshells, C::spotwelds, C::spwcards, C::beamoffsets, C::beamreleases, C::idoffsets},
     .densityword = 4,
     .settings = "LS-DYNA control and database settings",
     .writes = {R::pressures, R::shellpressures, R::forces, R::moments, R::followforces, R::followmoments,
                R::velocities, R::partvelocities, R::temperatures, R::fixed, R::nodesets, R::facesets,
                R::shellfacesets, R::elemsets, R::unlabelled, R::interfaces, R::displacements, R::pvelocities,
                R::accelerations, R::rigidloads, R::wallnodes, R::jointnodes, R::localcons, R::surfcons,
                R::rigidrots, R::bndtemps, R::inittemps, R::parttemps, R::tempprofiles, R::heatgens, R::nodehists,
                R::elemhists, R::failnodes, R::springends, R::nodalmats, R::momentums, R::alesmooths,
                R::stageremoves, R::stageloads, R::stagestiffens, R::sphs, R::spheres, R::hazards, R::tractions,
                R::nonreflecting, R::fluxes, R::efluxes, R::convections, R::radiations, R::symfails, R::savesegs,
                R::fibres, R::shellthicks, R::shellangles, R::shelloffsets, R::beamorients, R::beamsections, R::loadcurves,
                R::joints, R::sharedcons, R::welds, R::rigidbodies, R::mpcs, R::equations,
                R::tiebreaks, R::springs, R::springdefs, R::masses, R::masspoints, R::beamrules, R::shapesections, R::shellrules,
                R::detpoints, R::tracers, R::crosssections, R::rigidmerges, R::stonewalls, R::curveheads,
                R::totalmasses, R::settemps, R::curvetables}},
    {.code = Outcode::enike3d,
     .title = "ENIKE3D",
     .names = "enike3d",
     .caps = {C::totalmass, C::linearsolids, C::linearshells},
     .densityword = 4,
     .writes = {R::pressures, R::sharedcons, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities, R::fixed,
                R::interfaces, R::displacements, R::wallnodes, R::stonewalls, R::nodehists,
                R::elemhists, R::loadcurves, R::mpcs, R::springs, R::springends, R::beamrules, R::shellrules, R::beamorients,
                R::beamsections, R::shellthicks, R::masses, R::masspoints, R::curveheads,
                R::totalmasses, R::curvetables}},
    {.code = Outcode::topaz3d,
     .title = "TOPAZ3D",
     .names = "topaz3d",
     .caps = {C::totalmass, C::sectthick, C::linearsolids, C::linearshells, C::nobeams},
     .matwords = "tz3dmats",
     .optwords = "tz3dopts",
     .densityword = 4,
     .writes = {R::curveheads, R::interfaces, R::bndtemps, R::inittemps, R::parttemps, R::heatgens, R::fluxes,
                R::efluxes, R::convections, R::radiations, R::enclosures, R::bulkfaces, R::bulkfluids, R::loadcurves,
                R::shellthicks, R::totalmasses, R::curvetables}},
    {.code = Outcode::exodus,
     .title = "EXODUS II",
     .names = "exodusii",
     .caps = {C::hex27form, C::shell9form},
     .ownfiles = 1,
     .writes = {R::pressures, R::shellpressures, R::nodesets, R::facesets, R::shellfacesets, R::unlabelled,
                R::shellthicks, R::beamorients, R::beamsections}},
    {.code = Outcode::es3d, .title = "ES3D", .names = "es3d",
     // Its material word 4 is the volume charge density: the deck has no
     // mass density, so neither a total mass nor a mass report reaches it.
     .caps = {C::sectthick, C::linearsolids, C::linearshells, C::nobeams},
     .writes = {R::interfaces, R::elpotentials, R::efluxes, R::fluxes, R::inittemps, R::bulkfluids, R::shellthicks}},
    {.code = Outcode::sami, .title = "SAMI", .names = "sami", .caps = {C::linearsolids, C::solidsonly}, .ownfiles = 1,
     .writes = {R::velocities, R::partvelocities, R::fixed, R::nodesets, R::interfaces, R::loadcurves, R::curvetables}},
    {.code = Outcode::nenastran,
     .title = "NE/NASTRAN",
     .names = "ne/nastr",
     .caps = {C::totalmass, C::brick20form, C::nopyramids, C::voltestshapes, C::beamoffsets, C::beamreleases, C::idoffsets},
     .matwords = "nensmats",
     .optwords = "nenstopt",
     .writes = {R::pressures, R::sharedcons, R::shellpressures, R::forces, R::moments, R::velocities, R::temperatures, R::fixed,
                R::nodesets, R::elemsets, R::unlabelled, R::curveheads, R::displacements, R::initdisps,
                R::rotvelocities, R::initrots, R::localcons, R::setcons, R::beamdeforms,
                R::masses, R::masspoints, R::springs, R::springdefs, R::springends, R::rigidelems, R::welds,
                R::equations, R::mpcs, R::shelloffsets, R::shellthicks, R::shellangles, R::shellsystems, R::solidsystems, R::beamorients, R::settemps, R::curvetables,
                R::totalmasses}},
    {.code = Outcode::ale3d, .title = "ALE3D", .names = "ale3d",
     .caps = {C::totalmass, C::sectthick, C::linearsolids, C::linearshells, C::nobeamsections, C::nomatcards},
     .densityword = 4,
     .writes = {R::pressures, R::sharedcons, R::shellpressures, R::forces, R::moments, R::velocities, R::partvelocities, R::fixed,
                R::nodesets, R::facesets, R::shellfacesets, R::elemsets, R::interfaces, R::pvelocities, R::wallnodes,
                R::stonewalls, R::parttemps, R::bndtemps, R::inittemps, R::heatgens, R::fluxes,
                R::efluxes, R::convections, R::radiations, R::loadcurves, R::detpoints,
                R::beamorients, R::beamsections, R::shellthicks, R::curvetables}},
    {.code = Outcode::poly3d, .title = "POLY3D", .names = "poly3d", .caps = {C::picboxonwrite, C::displaylists, C::linearsolids, C::linearshells, C::nonodelist},
     .writes = {}},
    {.code = Outcode::tascflow,
     .title = "TASCflow",
     .names = "tascflow",
     .caps = {C::taskblocks, C::taskblockfile, C::blockfiles, C::ownnumbering, C::noblockshells, C::nobeams},
     .ownfiles = 2,
     .said = Namesaid::never,
     .writes = {}},
    {.code = Outcode::universal, .title = "UNIVERSAL", .names = "universa", .caps = {C::linearsolids, C::solidsonly, C::idoffsets},
     .writes = {}},
    {.code = Outcode::abaqus,
     .title = "ABAQUS",
     .names = "abaqus",
     .caps = {C::totalmass, C::hex27form, C::tri6shells, C::nopyramids, C::beams3, C::idoffsets},
     .matwords = "abaqmats",
     .optwords = "abaqstep",
     .densityword = 1,
     .writes = {R::pressures, R::shellpressures, R::forces, R::moments, R::fixed, R::nodesets, R::facesets,
                R::shellfacesets, R::elemsets, R::unlabelled, R::interfaces, R::velocities, R::partvelocities,
                R::displacements, R::pvelocities, R::accelerations, R::bndtemps, R::inittemps, R::parttemps,
                R::temperatures, R::tempprofiles, R::setcons, R::tractions, R::dsloads, R::loadcurves, R::masses, R::masspoints, R::equations, R::mpcs,
                R::sharedcons, R::shellthicks, R::totalmasses, R::beamorients, R::curvetables}},
    {.code = Outcode::ansys,
     .title = "ANSYS",
     .names = "ansys",
     .caps = {C::symmsplit, C::totalmass, C::brick20form, C::beams3, C::beamoffsets, C::beamreleases, C::idoffsets},
     .matwords = "ansymats",
     .optwords = "ansyopts",
     .densityword = 78,
     .writes = {R::pressures, R::shellpressures, R::forces, R::moments, R::temperatures, R::fixed, R::nodesets,
                R::elemsets, R::unlabelled, R::interfaces, R::displacements, R::elpotentials, R::magpotentials,
                R::heatgens, R::heatloads, R::films, R::masses, R::masspoints, R::equations, R::mpcs, R::sharedcons,
                R::shellthicks, R::shellangles, R::beamorients, R::tractions, R::totalmasses, R::settemps, R::springs, R::springends},
     .writesrot = {R::fixedrots}},
    {.code = Outcode::cfx4,
     .title = "CFX-4",
     .names = "cfx4 flow3d",
     .caps = {C::taskblocks, C::taskblockfile, C::blockfiles, C::ownnumbering, C::noblockshells, C::tbkeepempty, C::nobeams},
     .matwords = "flowmats",
     .matselectonly = true,
     .optwords = "flowopts",
     .writes = {},
     .writespieces = {R::inlets, R::outlets, R::cfxfaces}},
    {.code = Outcode::fluentopts,
     .title = "FLUENT options",
     .caps = {C::nodeck},
     .optwords = "flueopts"},
    {.code = Outcode::neutral,
     .title = "NEUTRAL",
     .names = "neutral",
     .caps = {C::totalmass, C::brick20form, C::beamoffsets, C::beamreleases, C::nobeamsections, C::idoffsets},
     .matwordsctl = "patmats",
     .densityword = 2,
     .writes = {R::pressures, R::shellpressures, R::forces, R::moments, R::temperatures, R::fixed, R::displacements,
                R::heatgens, R::equations, R::mpcs, R::sharedcons, R::beamorients, R::totalmasses, R::settemps, R::parttemps}},
    {.code = Outcode::marc,
     .title = "MARC",
     .names = "marc",
     .caps = {C::totalmass, C::brick20form, C::idoffsets},
     .matwords = "marcmats",
     .optwords = "marcopts",
     .densityword = -1,
     .writes = {R::fixed, R::nodesets, R::elemsets, R::unlabelled, R::masses, R::masspoints, R::springs,
                R::springends, R::shellthicks, R::totalmasses, R::beamorients}},
    {.code = Outcode::nekton3d,
     .title = "NEKTON 3-D",
     .names = "nekton3d",
     .caps = {C::linearsolids, C::solidsonly, C::nonodelist},
     .matwordsmrg = "nekmats",
     .optwordsctl = "nekopts",
     .writes = {R::bndvelocities, R::outlets}},
    {.code = Outcode::nekton2d, .title = "NEKTON 2-D", .names = "nekton2d", .caps = {C::shellsonly, C::nonodelist},
     .writes = {R::bndvelocities, R::outlets}},
    {.code = Outcode::gridgen,
     .title = "GRIDGEN3",
     .names = "gridgen3",
     .caps = {C::supblktasks, C::blockfiles, C::ownnumbering, C::nobeams},
     .ownfiles = 1,
     .writes = {}},
    {.code = Outcode::fluent, .title = "FLUENT", .names = "fluent", .caps = {C::linearsolids, C::solidsonly}, .matwords = "fluemats",
     .writes = {R::nodesets, R::unlabelled, R::fluentfaces}},
    {.code = Outcode::gemini, .title = "GEMINI", .names = "gemini",
     .caps = {C::brickrotfixed, C::linearsolids, C::linearshells, C::nobeamsections, C::orientnodes},
     .writes = {R::forces, R::moments, R::fixed, R::beamorients, R::shellthicks}},
    {.code = Outcode::plot3d,
     .title = "PLOT3D",
     .names = "plot3d",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells, C::nobeams},
     .writes = {}},
    {.code = Outcode::refleqs,
     .title = "REFLEQS",
     .names = "refleqs",
     .caps = {C::wholepartnodes, C::blockfiles, C::ownnumbering, C::linearsolids, C::solidsonly, C::nobeams},
     .writes = {R::flowregions, R::porosities, R::flowsources, R::flowzones}},
    {.code = Outcode::cfdace,
     .title = "CFD-ACE",
     .names = "cfd_ace cfd-ace",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells, C::bbregister, C::nobeams},
     .writes = {}},
    {.code = Outcode::starcd, .title = "STAR-CD", .names = "starcd", .caps = {C::linearsolids, C::solidsonly}, .matwords = "starmats", .ownfiles = 1,
     .writes = {R::starfaces}},
    {.code = Outcode::fidap, .title = "FIDAP", .names = "fidap", .caps = {C::linearsolids, C::solidsonly, C::nopyramids},
     .writes = {}},
    {.code = Outcode::iri,
     .title = "IRI",
     .names = "iri",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells, C::solidsonly, C::nobeams},
     .writes = {}},
    {.code = Outcode::viewpoint, .title = "ViewPoint", .names = "viewpoin", .caps = {C::displaylists, C::nonodelist, C::nobeams},
     .writes = {}},
    {.code = Outcode::gila, .title = "GILA", .names = "gila", .caps = {C::linearsolids, C::linearshells, C::shellsbutsolids, C::nobeams},
     .writes = {R::nodesets, R::facesets, R::unlabelled}},
    {.code = Outcode::crc,
     .title = "CRC",
     .names = "crc",
     .caps = {C::taskblocks, C::blockfiles, C::nosolids, C::nobeams},
     .writes = {}},
    {.code = Outcode::cf3d, .title = "CF3D", .names = "cf3d", .caps = {C::linearsolids, C::solidsonly, C::nopyramids},
     .writes = {R::flowfaces}},
    {.code = Outcode::otopaz3d,
     .title = "OTOPAZ3D",
     .names = "otopaz3d",
     .caps = {C::totalmass, C::linearsolids, C::linearshells, C::nobeams},
     .matwords = "otz3dmat",
     .optwords = "otz3dops",
     .writes = {R::curveheads, R::interfaces, R::bndtemps, R::inittemps, R::parttemps, R::heatgens, R::fluxes,
                R::efluxes, R::convections, R::radiations, R::enclosures, R::bulkfaces, R::bulkfluids, R::loadcurves,
                R::shellthicks, R::curvetables}},
    {.code = Outcode::topaz3d2, .title = "TOPAZ3D2", .names = "topaz3d2", .caps = {C::totalmass, C::linearsolids, C::linearshells, C::nobeams},
     .writes = {R::curveheads, R::interfaces, R::bndtemps, R::inittemps, R::parttemps, R::heatgens, R::fluxes,
                R::efluxes, R::convections, R::radiations, R::enclosures, R::bulkfaces, R::bulkfluids, R::loadcurves,
                R::shellthicks, R::curvetables}},
    {.code = Outcode::dynain, .title = "DYNAIN", .names = "dynain", .caps = {C::linearsolids, C::linearshells, C::nobeams, C::idoffsets},
     .writes = {R::fixed, R::shellthicks, R::shellangles}},
    {.code = Outcode::kiva, .title = "KIVA", .names = "kiva kiva5", .caps = {C::linearsolids, C::solidsonly}, .ownfiles = 1, .said = Namesaid::notfirst,
     .writes = {R::kivafaces, R::periodicnodes}},
    {.code = Outcode::cfx5, .title = "CFX-5", .names = "cfx5 cfx5a", .caps = {C::linearsolids, C::solidsonly},
     .writes = {R::cfxfaces, R::subdomains}},
    {.code = Outcode::cfx5b, .title = "CFX-5 (second form)", .names = "cfx5b", .caps = {C::linearsolids, C::solidsonly}, .ownfiles = 1,
     .writes = {R::cfxfaces, R::subdomains}},
    {.code = Outcode::icfep,
     .title = "ICFEP",
     .names = "icfep",
     .caps = {C::quadratic, C::brick20form, C::beams3},
     .matwords = "icfepmat",
     .writes = {}},
    {.code = Outcode::sap2000, .title = "SAP2000", .names = "sap2000", .caps = {C::linearsolids, C::linearshells}, .ownfiles = 1,
     .writes = {R::fixed}},
    {.code = Outcode::mpacta,
     .title = "MPACTA",
     .names = "mpacta",
     .caps = {C::triquadratic, C::beamlinesects, C::remerge, C::displaylists, C::linegroups, C::shell9form, C::beams3},
     .ownfiles = 2,
     .filesunnamed = true,
     .writes = {}},
    {.code = Outcode::kiva3v,
     .title = "KIVA-3V",
     .names = "kiva3v",
     .caps = {C::taskblocks, C::blockfiles, C::noblocktrans, C::kivaconds, C::nobeams},
     .writes = {R::kiva3faces, R::kivanodes, R::stageloads}},
    {.code = Outcode::mpact,
     .title = "MPACT",
     .names = "mpact",
     .caps = {C::triquadratic, C::beamlinesects, C::remerge, C::patchtopology, C::tet10form, C::shell9form, C::beams3},
     .ownfiles = 3,
     .filesunnamed = true,
     .writes = {R::pressures, R::forces, R::fixed}},
    {.code = Outcode::cosim,
     .title = "COSIM",
     .names = "cosim",
     .caps = {C::triquadratic, C::beamlinesects, C::remerge, C::displaylists, C::patchtopology, C::tet10form, C::shell9form, C::beams3},
     .ownfiles = 3,
     .writes = {}},
    {.code = Outcode::nek5000, .title = "NEK5000", .names = "nek5000", .caps = {C::nonodelist, C::nobeams},
     .writes = {R::inlets, R::outlets, R::periodicfaces, R::periodicnodes, R::curvededges}},
    {.code = Outcode::stl1, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "1", .caps = {C::displaylists, C::nonodelist, C::nobeams}, .ownfiles = 1,
     .writes = {}},
    {.code = Outcode::stl2, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "2", .caps = {C::displaylists, C::nonodelist, C::nobeams}, .ownfiles = 1,
     .writes = {}},
    {.code = Outcode::stl3, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "3", .caps = {C::displaylists, C::nonodelist, C::nobeams}, .ownfiles = 1,
     .writes = {}},
    {.code = Outcode::stl4, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "4", .caps = {C::displaylists, C::nonodelist, C::nobeams}, .ownfiles = 1,
     .writes = {}},
};

// Checks at compile time that the rows of the table stand in strictly rising code number and that
// the numbers fit the lookup arrays. A new row has to go in at the place of its number, not at the
// end. The order also matters at run time, because the searches by word below return the first row
// that fits.
constexpr bool ordered() {
  // Starts at 1 because each row is compared with the one before it. The test is >= and not >, so
  // two rows with the same number fail as well as two in the wrong order; with a duplicate, the
  // later row would silently replace the earlier one in bynumber.
  for (std::size_t i = 1; i < std::size(table); ++i)
    if (codenum(table[i - 1].code) >= codenum(table[i].code)) return false;
  // The loop has shown that the numbers rise, so the last row holds the greatest one and checking
  // it alone bounds the whole table from above. The bound is inclusive because the arrays below
  // have outcodemax + 1 elements, with outcodemax as their last index.
  return codenum(table[std::size(table) - 1].code) <= outcodemax;
}
// Stops the build with a readable message when a row is added out of place or when outcodemax was
// not raised along with a new code. Both bynumber and attached take their size from outcodemax, so
// a greater number would have no element in either.
static_assert(ordered(), "the code table goes by code number, within 1 to outcodemax");

// The descriptor of each number, and what is attached to it.
constexpr std::array<const Codedesc*, outcodemax + 1> bynumber = [] {
  // The braces set every pointer to null first. A number without a row therefore keeps a null
  // pointer, and so does element 0, as the codes count from 1. The lookups and the attach
  // functions below rely on that null to recognise a code that has no descriptor.
  std::array<const Codedesc*, outcodemax + 1> a{};
  // Stores addresses of the table's own rows, not copies. The loop variable has to stay a
  // reference: with a copy, each pointer would refer to a local object that is gone after its
  // pass. The addresses can be compile-time constants because the table has static storage.
  for (const Codedesc& d : table) a[static_cast<std::size_t>(codenum(d.code))] = &d;
  return a;
}();

// The part of a code's entry that is filled in at run time. It is kept apart from Codedesc because
// the table is constexpr and cannot change, while writers and commands are registered by calls to
// attachwriter and attachcommands.
struct Attached {
  // Null until attachwriter is called for the code, so a code can have a descriptor and still no
  // writer.
  Writefn writer = nullptr;
  // Held by value, so the slot has its own copy of the structure. Its settingsreset member is the
  // one that codesettingsreset reads, and that may be null.
  Codecmds cmds;
};
// Indexed by code number like bynumber, and the one piece of state in this file that changes.
// Element 0 belongs to no code: the attach functions refuse to write it, so it keeps its initial
// value and can be handed out as the answer for an unknown code. There is no locking, so
// registration should be finished before other threads look anything up.
std::array<Attached, outcodemax + 1> attached;

// True when the 8-character word is one of the blank-separated words.
bool inwords(const char* word8, std::string_view words) {
  // Takes the list apart from the front, one word each pass, without copying any text. An empty
  // list skips the loop and gives false, so a row without words for the purpose at hand is simply
  // passed over.
  while (!words.empty()) {
    // For "cfx4 flow3d" b is 4 on the first pass and npos on the second, where "flow3d" is all
    // that is left.
    const std::size_t b = words.find(' ');
    // When no blank is left b is npos, and substr(0, npos) takes the whole remainder, so the last
    // word needs no separate treatment. Words in the lists are separated by exactly one blank; two
    // in a row would hand an empty word to wordis.
    if (wordis(word8, words.substr(0, b))) return true;
    // Has to come before the removal below. npos + 1 wraps round to 0, so without this exit
    // nothing would be removed and the loop would compare the last word for ever.
    if (b == std::string_view::npos) break;
    // Drops the word and its blank together: for "cfx4 flow3d" that is 5 characters, leaving
    // "flow3d".
    words.remove_prefix(b + 1);
  }
  return false;
}

// Turns a code into an index that is valid for both bynumber and attached. Every number outside 1
// to outcodemax becomes 0, the element that stands for no code, so the read functions can index
// with the result directly. The functions that write must test for 0 themselves.
std::size_t slot(Outcode c) {
  const hxint n = codenum(c);
  // The range is tested on the signed number before the cast. A negative number cast to
  // std::size_t would become a huge index.
  return n >= 1 && n <= outcodemax ? static_cast<std::size_t>(n) : 0;
}

}  // namespace

// Gives null both for a number out of range, by way of element 0, and for a number in range that
// has no row, so callers have to test the result. A pointer that is not null refers to the static
// table and stays valid for the whole run.
const Codedesc* codedesc(Outcode c) { return bynumber[slot(c)]; }

// A view of the rows themselves in rising code number, for callers that need to go through all
// codes. Nothing is copied, and the view stays valid because the table has static storage. A
// position in it is not a code number: the rows count from 0 and numbers may be left out, so use
// codedesc to look up by number.
std::span<const Codedesc> codetable() { return table; }

// Finds a code by its command word alone. Some words belong to several rows, and then the lowest
// code number wins: "lsdyna" gives the fixed format row and "stl" the row with answer "1". Such
// rows have their ask member set, which tells the caller that the choice is still open and that
// the overload with an answer can settle it.
const Codedesc* codenamed(Wordview word) {
  // Passes the bare characters without a length, so the word must really be the 8-character kind
  // that inwords expects. The lists follow the same limit and hold longer names cut to eight
  // characters, such as "viewpoin" and "universa".
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.names)) return &d;
  return nullptr;
}

// Finds the one row among those sharing a word that also carries the given answer. For "stl" with
// "3" the rows with answers "1" and "2" match the word but not the answer, and the third is
// returned.
const Codedesc* codenamed(Wordview word, std::string_view answer) {
  // Both conditions are needed, as the answer by itself does not name a code. It is compared as a
  // whole and with regard to case, so "keyword" fits but "KEYWORD" or "key" does not.
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.names) && d.answer == answer) return &d;
  // Reached for an unknown word, and also for a known word with an answer that none of its rows
  // has. The caller cannot tell the two apart from the null alone; codenamed without an answer
  // can.
  return nullptr;
}

// Finds the code whose material command the word is. The result stands for a family and not for
// the output chosen: "lsdymats", "lsdyeos" and "lsdythmt" all give lsdyna_fixed, since the keyword
// row lists no material words. Callers should not compare it directly with the selected code.
Outcode matfamily(Wordview word, bool control) {
  // Words in matwords count whatever control is, and the flag then picks which of the two further
  // lists is searched. "patmats" gives neutral when control is true and none otherwise; "nekmats"
  // gives nekton3d when control is false and none otherwise. Each material word stands in one row,
  // so the order of the rows does not affect the result; keep it so when adding words.
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.matwords) || inwords(word.data(), control ? d.matwordsctl : d.matwordsmrg))
      return d.code;
  // A plain code value and not a null pointer, so callers test against Outcode::none to learn that
  // the word is no material command in this phase.
  return Outcode::none;
}

// The counterpart of matfamily for the option commands. The code found need not be one that writes
// a deck: "flueopts" gives fluentopts, a row marked nodeck, while the material word "fluemats"
// gives the separate code fluent.
Outcode optfamily(Wordview word, bool control) {
  // Differs from matfamily in that there is no further list for control false; such a call
  // searches optwords alone. So "nekopts" gives nekton3d with control true and none with control
  // false, the reverse of the material word "nekmats" of the same row.
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.optwords) || (control && inwords(word.data(), d.optwordsctl))) return d.code;
  return Outcode::none;
}

// A fixed mapping by material model number, independent of the table and of what has been
// attached. None of the listed models gives 0, so 0 clearly marks a model without an entry, and
// callers have to test for it before using the result.
hxint densitybymodel(hxint model) {
  switch (model) {
    // Models with the same result share a line, so the labels are not in numerical order
    // throughout. A model listed twice does not compile, which guards against conflicting entries.
    case 1: case 7: case 8: case 11: return 3;
    case 3: case 6: case 9: return 2;
    case 16: case 19: case 21: return 5;
    // Model 70 is the one entry far from the others: it gives 4 like model 5, while every number
    // from 22 to 69 falls through to the default.
    case 5: case 70: return 4;
    case 2: case 17: return 7;
    case 4: return 11;
    case 18: return 8;
    case 20: return 6;
    // Also takes zero, negative numbers and gaps within the listed range, such as 10 or 12.
    default: return 0;
  }
}

// Registers the writer of a code. A second call for the same code replaces the first, and a null
// writer takes it away again. A code without a row is ignored without any report, so a caller that
// needs to know can check codedesc first.
void attachwriter(Outcode c, Writefn w) {
  // The two tests cover different cases. Without s > 0 a code out of range would write element 0,
  // and codewriter would then return that writer for every unknown code. The test of bynumber
  // keeps out numbers that are in range but have no row.
  if (const std::size_t s = slot(c); s > 0 && bynumber[s] != nullptr) attached[s].writer = w;
}

// Registers the commands of a code under the same rules as attachwriter. The structure is replaced
// as a whole and not merged, so members left unset in a second call lose what the first had put
// there, settingsreset included.
void attachcommands(Outcode c, const Codecmds& cmds) {
  // Assigns a copy, so the caller's structure may be a temporary. The writer in the same slot is
  // left alone, and the two attach calls can therefore come in either order.
  if (const std::size_t s = slot(c); s > 0 && bynumber[s] != nullptr) attached[s].cmds = cmds;
}

// Null when nothing has been attached or the code is unknown, so test the result before calling
// it. The value is read at the time of the call; asking before attachwriter has run gives null
// even for a code that gets a writer later.
Writefn codewriter(Outcode c) { return attached[slot(c)].writer; }

// Returns a reference to the slot itself, so a later attachcommands for the code shows through a
// reference already held; copy the structure to keep the old state. An unknown code gets the
// untouched commands of element 0, so there is always an object to refer to, but its members may
// be empty.
const Codecmds& codecmds(Outcode c) { return attached[slot(c)].cmds; }

// Calls the settings reset of every code that has one attached, in rising code number. Codes can
// share one function, and it then runs once however many slots hold it. With f, g and f in three
// slots, f and g are called and the third slot is skipped.
void codesettingsreset() {
  // As large as attached, and each slot adds at most one entry, so it cannot overflow even when
  // every code has a reset of its own.
  std::array<void (*)(), outcodemax + 1> done{};
  // The number of entries in use, and at the same time the index of the next free one.
  std::size_t k = 0;
  // Element 0 is visited too, which does no harm as nothing can be attached to it.
  for (const Attached& a : attached) {
    void (*r)() = a.cmds.settingsreset;
    // The null test comes first and passes over codes without a reset. The search covers just the
    // first k entries, and find returns the end of that part when r is new, so the comparison is
    // true only for a function already called. A simple linear search is enough for so few
    // entries.
    if (r == nullptr || std::find(done.begin(), done.begin() + k, r) != done.begin() + k) continue;
    // Noted by function address and not by code, which is what makes a function shared by several
    // codes run a single time. The list is local, so the next call of codesettingsreset runs every
    // reset again.
    done[k++] = r;
    r();
  }
}

}  // namespace hx
