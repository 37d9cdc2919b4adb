// Writes tests/learner/fixtures/fsrs-fixtures.json: review sequences replayed through
// the reference FSRS-6 scheduler (ts-fsrs, pinned in package-lock.json), with
// the card after every review. Run by hand after `npm ci` here:
//   node make_fixtures.mjs
// The unit test reads the JSON and needs neither node nor the network.
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { fsrs, generatorParameters, createEmptyCard, State } from 'ts-fsrs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '..', '..', 'tests', 'learner', 'fixtures', 'fsrs-fixtures.json');

const MIN = 60 * 1000;
const DAY = 24 * 60 * MIN;
// Gaps: "due" reviews exactly when the card falls due; otherwise a time
// span after the previous review (m minutes, h hours, d days, y years).
function gapMs(gap) {
  const n = Number(gap.slice(0, -1));
  switch (gap.slice(-1)) {
    case 'm': return n * MIN;
    case 'h': return n * 60 * MIN;
    case 'd': return n * DAY;
    case 'y': return n * 365 * DAY;
  }
  throw new Error(`bad gap ${gap}`);
}

// A late-evening start, so that a review two hours later falls on the next
// calendar day (the scheduler counts elapsed days by the UTC date).
const start = Date.UTC(2024, 2, 10, 22, 30, 0);

// [name, params (ts-fsrs names), steps as [grade, gap]]
const sequences = [
  ['new card rated Again first', {}, [[1, 'due'], [1, 'due'], [3, 'due'], [3, 'due'], [3, 'due'], [3, 'due']]],
  ['new card rated Hard first', {}, [[2, 'due'], [2, 'due'], [3, 'due'], [3, 'due'], [2, 'due'], [3, 'due']]],
  ['new card rated Good first, through both steps', {}, [[3, 'due'], [3, 'due'], [3, 'due'], [3, 'due'], [3, 'due'], [3, 'due'], [3, 'due']]],
  ['new card rated Easy first', {}, [[4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due']]],
  ['lapse, relearning step, back to review', {}, [[3, 'due'], [3, 'due'], [3, 'due'], [3, 'due'], [1, 'due'], [2, 'due'], [1, 'due'], [3, 'due'], [3, 'due'], [1, 'due'], [4, 'due'], [3, 'due']]],
  ['same-day reviews of a review card', {}, [[4, 'due'], [3, '2h'], [3, '30m'], [2, '1m'], [1, '5m'], [3, '10m'], [3, '0m'], [4, 'due']]],
  ['crossing midnight counts as a day', {}, [[3, '0m'], [3, '1m'], [3, '2h'], [3, '25h'], [2, '47h']]],
  ['early and late reviews', {}, [[3, 'due'], [3, 'due'], [3, '1d'], [3, '200d'], [2, '2d'], [4, '3y'], [1, '1d'], [3, '1m']]],
  ['long gaps of years', {}, [[4, '0m'], [3, '5y'], [1, '10y'], [3, '10m'], [3, '40y'], [4, '1y']]],
  ['review learning cards late', {}, [[1, '0m'], [3, '3d'], [1, '2d'], [2, '9d'], [3, '1y']]],
  ['every grade in turn', {}, [[1, 'due'], [2, 'due'], [3, 'due'], [4, 'due'], [1, 'due'], [2, 'due'], [3, 'due'], [4, 'due'], [2, 'due'], [2, 'due'], [2, 'due'], [1, 'due'], [1, 'due'], [4, 'due']]],
  ['many lapses push difficulty to its ceiling', {}, [[1, 'due'], [1, 'due'], [1, 'due'], [3, 'due'], [3, 'due'], [1, 'due'], [1, 'due'], [3, 'due'], [1, '2d'], [1, '1m'], [3, 'due'], [1, '6d'], [3, 'due']]],
  ['easy streak to the maximum interval', {}, [[4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [4, 'due']]],
  ['lower retention, small maximum interval', { request_retention: 0.8, maximum_interval: 60 }, [[3, 'due'], [3, 'due'], [4, 'due'], [4, 'due'], [4, 'due'], [1, 'due'], [3, 'due'], [4, 'due']]],
  ['higher retention', { request_retention: 0.97 }, [[3, 'due'], [3, 'due'], [3, 'due'], [2, 'due'], [3, 'due'], [1, 'due'], [3, 'due']]],
  ['short-term off: days only', { enable_short_term: false }, [[1, 'due'], [1, 'due'], [3, 'due'], [2, 'due'], [4, '0m'], [1, '3d'], [3, 'due'], [3, '2y']]],
  ['three learning steps, two relearning steps', { learning_steps: ['1m', '10m', '1h'], relearning_steps: ['5m', '20m'] }, [[3, 'due'], [2, 'due'], [3, 'due'], [3, 'due'], [3, 'due'], [1, 'due'], [3, 'due'], [2, 'due'], [3, 'due'], [3, 'due']]],
  ['a step of a day or more goes to review', { learning_steps: ['10m', '1d'], relearning_steps: ['2d'] }, [[3, 'due'], [3, 'due'], [3, 'due'], [1, 'due'], [3, 'due'], [2, 'due'], [3, 'due']]],
  ['no learning steps', { learning_steps: [], relearning_steps: [] }, [[1, 'due'], [3, 'due'], [1, 'due'], [2, 'due'], [4, 'due']]],
  ['custom weights', { w: [0.4, 0.9, 2.3, 10.9, 4.93, 0.94, 0.86, 0.01, 1.49, 0.14, 0.94, 2.18, 0.05, 0.34, 1.26, 0.29, 2.61, 0.48, 0.2, 0.1, 0.2] }, [[2, 'due'], [3, 'due'], [3, 'due'], [1, 'due'], [3, 'due'], [4, '1y']]],
];

function minutes(step) {
  const n = parseInt(step.slice(0, -1), 10);
  return { m: 1, h: 60, d: 1440 }[step.slice(-1)] * n;
}

const rows = [];
for (const [name, params, steps] of sequences) {
  const p = generatorParameters({ enable_fuzz: false, ...params });
  const f = fsrs(p);
  let card = createEmptyCard(new Date(start));
  let now = start;
  const out = [];
  for (const [grade, gap] of steps) {
    now = gap === 'due' ? Math.max(card.due.getTime(), now) : now + gapMs(gap);
    const r = f.get_retrievability(card, new Date(now), false);
    card = f.next(card, new Date(now), grade).card;
    out.push({
      grade, at: new Date(now).toISOString(), r,
      state: card.state, stability: card.stability, difficulty: card.difficulty,
      step: card.learning_steps, reps: card.reps, lapses: card.lapses,
      scheduledDays: card.scheduled_days, due: card.due.toISOString(),
    });
  }
  const ours = {};
  if (params.request_retention) ours.requestRetention = params.request_retention;
  if (params.maximum_interval) ours.maximumInterval = params.maximum_interval;
  if (params.enable_short_term !== undefined) ours.enableShortTerm = params.enable_short_term;
  if (params.learning_steps) ours.learningSteps = params.learning_steps.map(minutes);
  if (params.relearning_steps) ours.relearningSteps = params.relearning_steps.map(minutes);
  if (params.w) ours.w = p.w;
  rows.push({ name, params: ours, start: new Date(start).toISOString(), reviews: out });
}

const pkg = JSON.parse((await import('node:fs')).readFileSync(join(here, 'node_modules', 'ts-fsrs', 'package.json'), 'utf8'));
// One review per line: diffs of a regenerated fixture stay readable.
const text = '{"generator": ' + JSON.stringify(`ts-fsrs ${pkg.version}`) + ', "sequences": [\n' +
  rows.map((s) => ' {"name": ' + JSON.stringify(s.name) + ', "params": ' + JSON.stringify(s.params) +
    ', "start": ' + JSON.stringify(s.start) + ', "reviews": [\n' +
    s.reviews.map((r) => '  ' + JSON.stringify(r)).join(',\n') + ']}').join(',\n') + '\n]}\n';
JSON.parse(text);
writeFileSync(out, text);
console.log(`wrote ${out}`);
