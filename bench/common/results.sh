# shellcheck shell=bash
# Machine-readable figures for bench/run, beside each benchmark's own
# printout (sourced by the run scripts). When WORVEL_BENCH_RESULTS names a
# file, bench_record appends one line per sample: name, value, unit and
# target (the most the value may be, or nothing), separated by tabs;
# WORVEL_BENCH_LABEL, when set, goes before the name. Ratios are always ours
# ÷ the reference, so lower is better.

# bench_record NAME VALUE UNIT [TARGET]
bench_record() {
  [[ -n ${WORVEL_BENCH_RESULTS:-} ]] || return 0
  printf '%s%s\t%s\t%s\t%s\n' "${WORVEL_BENCH_LABEL:-}" "$1" "$2" "$3" "${4:-}" \
    >>"$WORVEL_BENCH_RESULTS"
}

# bench_ratio A B: A ÷ B with four decimals ("inf" when B is 0).
bench_ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "inf"; else printf "%.4f\n", a / b }'
}
