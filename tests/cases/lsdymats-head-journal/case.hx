c A material title on the line of "head" goes into the journal as it was
c typed, its capitals kept, so that a replay of the journal titles the
c material the same.
lsdyna keyword
lsdymats 1 29 head Limited beam
;
end
