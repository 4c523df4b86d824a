c the journal named by a link to a file that does not exist yet, then that
c link included: every line read from it went into it again, without end
include f
end
