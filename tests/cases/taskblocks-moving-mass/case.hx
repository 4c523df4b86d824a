c The mass properties of a part that a deck of task blocks cuts into
c blocks, moving at the velocity of "velo": an L-shaped part of two task
c blocks of PLOT3D, of volume 3 at unit density, moving at 1 along x, has
c the kinetic energy 1.5 and the momentum 3 along x of "tmas", each block
c keeping the part's velocity.
plot3d
velo 1 0 0
block 1 3 5;1 3 5;1 3;0 1 2;0 1 2;0 1;
de 2 2 1 3 3 2
endpart
merge
tmas
end
