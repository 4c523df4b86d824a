"""The bound of every run a test script starts (hx, the readers: meshio,
ccx, ncdump, gmsh, the python checks): its own processor time, so that a
machine busy with other work fails no sound run, the wall clock a far
backstop only, for a run that neither runs nor ends (one that waits for
input that never comes).

  seconds(CPU)       CPU seconds of processor time as the build's runs take
                     them: four times as many in the sanitizer build
                     (HX_SANITIZED=1)
  limits(CPU, MB, NESTED)
                     a preexec_fn that holds the child to CPU seconds of
                     processor time (SIGXCPU at CPU, killed 5 s later;
                     NESTED leaves the hard limit as it is, so that a
                     driver's own runs may take bounds of their own above
                     CPU) and, given MB, to MB megabytes of data (heap and
                     anonymous maps)
  bound(CPU, MB, NESTED)
                     the keyword arguments of subprocess.run that bound a run
                     to seconds(CPU) of processor time, the wall clock at
                     BACKSTOP times that
  run(CMD, CPU, MB, NESTED, **KW)
                     subprocess.run(CMD, **KW) so bounded, stdin /dev/null
                     unless KW gives it; a run past the wall clock's
                     backstop raises subprocess.TimeoutExpired
  stopped(R)         why a run was stopped by its bound (R the result of
                     run(), or the TimeoutExpired it raised), None for a run
                     that ended on its own: a driver counts it a fault,
                     never a row that does not apply
"""
import os
import resource
import signal
import subprocess

SCALE = 4 if os.environ.get("HX_SANITIZED") == "1" else 1
BACKSTOP = 10  # the wall clock's bound, in multiples of the processor time's


def seconds(cpu):
    return cpu * SCALE


def limits(cpu, megabytes=None, nested=False):
    cpu = max(1, int(cpu + 0.5))

    def apply():
        hard = resource.getrlimit(resource.RLIMIT_CPU)[1] if nested else cpu + 5
        # Nested in a bounded run, no bound above the one it is held to.
        soft = cpu if hard == resource.RLIM_INFINITY else min(cpu, hard)
        resource.setrlimit(resource.RLIMIT_CPU, (soft, hard))
        if megabytes:
            resource.setrlimit(resource.RLIMIT_DATA, (megabytes << 20, megabytes << 20))
    return apply


def bound(cpu=60, megabytes=None, nested=False):
    cpu = seconds(cpu)
    return {"preexec_fn": limits(cpu, megabytes, nested), "timeout": BACKSTOP * cpu}


def run(cmd, cpu=60, megabytes=None, nested=False, **kw):
    if "input" not in kw:
        kw.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(cmd, **bound(cpu, megabytes, nested), **kw)


def stopped(r):
    if isinstance(r, subprocess.TimeoutExpired):
        return "no end within %g s of wall clock" % r.timeout
    if r.returncode in (-signal.SIGXCPU, -signal.SIGKILL):
        return "stopped at its processor time (signal %d)" % -r.returncode
    said = [t.decode(errors="replace") if isinstance(t, bytes) else t for t in (r.stdout, r.stderr) if t]
    if any("CPU Time Limit Exceeded" in t for t in said):
        return "stopped at its processor time"
    return None
