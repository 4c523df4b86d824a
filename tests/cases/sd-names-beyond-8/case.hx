c A surface name counts as given: a second surface of the same long name
c joins the first in a named composite; a name that agrees with it in its
c first 8 characters only is refused, naming both, and from a command file
c the run ends there.
sd abcdefgh1 1 plan 0 0 2 0 0 1
sd abcdefgh1 2 plan 0 0 3 0 0 1
sd abcdefgh2 4 plan 0 0 1 0 0 1
end
