// The frame of the TOPAZ-family decks: see tzframe.h.
#include "output/topaz/tzframe.h"

#include "output/nike/nkcards.h"
#include "output/nike/nkframe.h"
#include "output/writersvc.h"

namespace hx {

// Makes the section groups of a TOPAZ-family deck and later lays them out in deck order. tzframe
// fills a Tzframe while the deck is still empty, so a driver can read the counts for its control
// cards. tzputsections and tzsectioncards then move the groups out, which leaves the frame spent:
// each frame is laid out once, after its counts are read.
Tzframe tzframe(const Tzdeck& d) {
  Tzframe f;
  const bool es = d.kind == Tzkind::es3d;
  // Another code's material is a number not defined (nkputdeck), said with
  // whose it is.
  foreignmatwarn(d.m().mats, tzmatcodes, d.code());
  f.mats = tzmaterials(d);
  f.nodes = tznodes(d);
  f.bricks = tzbricks(d);
  f.shells = tzshells(d);
  f.slides = tzslides(d);
  // A group skipped for the deck's kind stays empty with a count of 0, which the layout tests
  // below rely on.
  if (!es) f.heatgen = tzheatgen(d);
  if (d.two()) f.inittemps = tz2inittemps(d);
  f.tempbc = tztempbc(d, es ? 8 : 3);
  f.flux = tzfluxbc(d);
  if (!es) {
    f.conv = tzconvbc(d);
    f.rad = tzradbc(d);
    f.encl = tzenclfaces(d, 0);
    // tzemissivity can return a 0.0 card even with no curves, so for the other decks it is asked
    // only when there are enclosure faces.
    if (f.encl.cards > 0 || d.kind == Tzkind::otopaz3d) f.emis = tzemissivity(d);
  }
  f.bulknodes = tzbulknodes(d);
  f.bulksegments = tzbulkcount(d.m()).segments;
  if (!es) f.curves = tzcurves(d);
  return f;
}

void tzstepcards(Cardgroup& g, const Dynaopt& o) {
  // Both branches write the same six values in the same format; only the comment lines differ.
  // Cards 3, 4 and 5 choose their headings independently, so tztransien 0 with tzstep 1 gives a
  // steady state heading followed by a variable time step one.
  if (o.tztransien == 0)
    nkcontrol(g, 3, {"* STEADY STATE ANALYSYS", "* analysis type[1] ", "* UNUSED[2] UNUSED[3] UNUSED[4] UNUSED[5] UNUSED[6]"},
              "(1p,5i5,e10.3)", {o.tztransien, o.tzstep, o.tziprt, o.tziplt, o.tzsbrf, o.tztipar});
  else
    nkcontrol(g, 3,
              {"* TRANSIENT ANALYSYS", "* analysis type[1] time step code[2]",
               "* number of time steps between printed data[3] between plotted data[4]",
               "* between dump file generation[5] time integration parameter[6]"},
              "(1p,5i5,e10.3)", {o.tztransien, o.tzstep, o.tziprt, o.tziplt, o.tzsbrf, o.tztipar});
  if (o.tzstep == 0)
    nkcontrol(g, 4,
              {"* FIXED TIME STEP", "* initial problem time[1] final problem time[2] time step size[3]",
               "* UNUSED[4] UNUSED[5] UNUSED[6] UNUSED[7]"},
              "(1p,7e10.3)", {o.tztimin, o.tztimend, o.tzdelt, o.tzdtmin, o.tzdtmax, o.tzdcmx, o.tzmfts});
  else
    nkcontrol(g, 4,
              {"* VARIABLE TIME STEP", "* initial problem time[1] final problem time[2] initial time step size[3]",
               "* minimum time step[4] maximum time step[5]",
               "* maximum temperature change[6] time step control parameter[7]"},
              "(1p,7e10.3)", {o.tztimin, o.tztimend, o.tzdelt, o.tzdtmin, o.tzdtmax, o.tzdcmx, o.tzmfts});
  if (o.tznonlin == 0)
    nkcontrol(g, 5, {"* LINEAR PROBLEM", "* type of problem[1] ", "* UNUSED[2] UNUSED[3] UNUSED[4] UNUSED[5]"},
              "(1p,3i5,2e10.3)", {o.tznonlin, o.tzmsrf, o.tznibsr, o.tzdctol, o.tzrelax});
  else
    nkcontrol(g, 5,
              {"* NONLINEAR PROBLEM", "* type of problem[1] ",
               "* max number of reformations[2] max number of equilibrium iterations[3]",
               "* convergence tol[4] divergence control[5]"},
              "(1p,3i5,2e10.3)", {o.tznonlin, o.tzmsrf, o.tznibsr, o.tzdctol, o.tzrelax});
}

void tzsectioncards(Cardgroup& deck, const Tzdeck& d, Tzframe& f) {
  const Dynaopt& o = dynaopt();
  deck.add(std::move(f.bricks));
  deck.add(std::move(f.shells));
  deck.add(std::move(f.slides.cards));
  // The banner is added here and not by the section's writer, so the count is tested to avoid a
  // heading over nothing. Bricks and shells bring their own banners.
  if (f.heatgen.cards > 0) {
    nkbanner(deck, "*-------------------  Thermal Generation Rate Data  --------------------*");
    deck.add(std::move(f.heatgen));
  }
  // Filled by tzframe for the TOPAZ3D2 deck alone; elsewhere an empty group is added.
  deck.add(std::move(f.inittemps));
  deck.add(std::move(f.tempbc));
  deck.add(std::move(f.flux));
  deck.add(std::move(f.conv));
  deck.add(std::move(f.rad));
  if (f.encl.cards > 0) {
    nkbanner(deck, "*-------------------    Enclosure Radiation Data    -------------------*");
    // The unit letter takes column 1 and the first real columns 2 to 10, so together they fill one
    // ten-column field, as in K1.234E-08. Any tziunit other than 4 gives R.
    nkadd(deck, "(1p,a1,e9.3,e10.3,i5)", {o.tziunit == 4 ? "K" : "R", o.tzsbc, o.tzrctol, o.tzmrdi});
    deck.add(std::move(f.encl));
    nkbanner(deck, "*-------------------   Emissivity Breakpoint Data   -------------------*");
    deck.add(std::move(f.emis));
  }
  if (d.bulk > 0) {
    nkbanner(deck, "*-------------------         Bulk Node Data         -------------------*");
    deck.add(std::move(f.bulknodes));
  }
  deck.add(std::move(f.curves.cards));
}

void tzputsections(Cardgroup& deck, const Tzdeck& d, Tzframe& f) {
  if (d.m().mats.count > 0) nkbanner(deck, "*-------------------     Material Property Data     -------------------*");
  deck.add(std::move(f.mats));
  // Bulk nodes have cards in this group too, so they call for the banner even when the mesh has no
  // nodes of its own.
  if (d.nodes + d.bulk > 0) nkbanner(deck, "*-------------------        Nodal Point Data        -------------------*");
  deck.add(std::move(f.nodes));
  tzsectioncards(deck, d, f);
}

}  // namespace hx
