c A sphere of radius 0 is refused.
sd 1 sp 0 0 0 0
sd 2 sp 0 0 0 1
end
