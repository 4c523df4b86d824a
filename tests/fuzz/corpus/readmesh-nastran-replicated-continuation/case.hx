c the unit cube's brick, its continuation line copied 99999999 times by
c "=(99999999)": each copy continued the brick again, the parser walked the
c brick's whole chain for every copy and ran for ever; the copies would
c give brick 1 again and are refused before any is made
readmesh nastran cube.bdf endpart
end
