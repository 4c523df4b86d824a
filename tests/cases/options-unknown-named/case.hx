c Arguments that no option takes ("--help", a key that is no key,
c a file name without "i="): each is named in a warning and ignored,
c and the run goes on with the options it knows.
painfo
end
