"""The bound of every run a test script starts (hx, the readers: meshio,
ccx, ncdump, gmsh, the python checks): its own processor time, so that a
machine busy with other work fails no sound run, the wall clock a far
backstop only, for a run that neither runs nor ends (one that waits for
input that never comes).

  seconds(CPU)       CPU seconds of processor time as the build's runs take
                     them: four times as many in the sanitizer build
                     (HX_SANITIZED=1)
  limits(CPU, MB)    a preexec_fn that holds the child to CPU seconds of
                     processor time (SIGXCPU at CPU, killed 5 s later) and,
                     given MB, to MB megabytes of data (heap and anonymous
                     maps)
  bound(CPU, MB)     the keyword arguments of subprocess.run that bound a run
                     to seconds(CPU) of processor time, the wall clock at
                     BACKSTOP times that
  run(CMD, CPU, MB, **KW)
                     subprocess.run(CMD, **KW) so bounded, stdin /dev/null
                     unless KW gives it; a run past the wall clock's
                     backstop raises subprocess.TimeoutExpired
"""
import os
import resource
import subprocess

SCALE = 4 if os.environ.get("HX_SANITIZED") == "1" else 1
BACKSTOP = 10  # the wall clock's bound, in multiples of the processor time's


def seconds(cpu):
    return cpu * SCALE


def limits(cpu, megabytes=None):
    cpu = max(1, int(cpu + 0.5))

    def apply():
        resource.setrlimit(resource.RLIMIT_CPU, (cpu, cpu + 5))
        if megabytes:
            resource.setrlimit(resource.RLIMIT_DATA, (megabytes << 20, megabytes << 20))
    return apply


def bound(cpu=60, megabytes=None):
    cpu = seconds(cpu)
    return {"preexec_fn": limits(cpu, megabytes), "timeout": BACKSTOP * cpu}


def run(cmd, cpu=60, megabytes=None, **kw):
    if "input" not in kw:
        kw.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(cmd, **bound(cpu, megabytes), **kw)

