// Our .apkg beside what anki-apkg-export (pinned in package-lock.json)
// writes for the same notes and media: the same tables and columns, the
// same shape of the collection's JSON (models, fields, templates, decks),
// the same note fields split at \x1f, the same media map, every media file
// present in the zip with the same bytes.
//   node apkg_compare.mjs --writer PATH/TO/apkg_writer
// Exits 77 (skipped) when the npm packages are not installed.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(import.meta.url);
let AnkiExport, JSZip, SQL;
try {
  AnkiExport = require('anki-apkg-export').default;
  JSZip = require('jszip');
  SQL = require('sql.js');
} catch (e) {
  console.log(`skipped: npm packages missing (npm ci in ${new URL('.', import.meta.url).pathname}): ${e.message}`);
  process.exit(77);
}

const writer = process.argv[process.argv.indexOf('--writer') + 1];
if (!writer || process.argv.indexOf('--writer') < 0) {
  console.error('usage: node apkg_compare.mjs --writer PATH');
  process.exit(2);
}

const wav = (word) => Buffer.concat([Buffer.from('RIFF\x24\x00\x00\x00WAVEfmt ', 'latin1'), Buffer.from(word, 'utf8')]);
const entries = [
  { word: 'apple', phonetic: '/ˈæpl/', explanation: 'n. 苹果\n苹果树', example: 'An <apple> & a "pear".', source: '英汉' },
  { word: 'Polish', phonetic: '', explanation: 'adj. 波兰的', example: '', source: '' },
  { word: 'polish', phonetic: '/ˈpɒlɪʃ/', explanation: 'v. 擦亮\t上光', example: '', source: 'book.txt 第 3 页' },
  { word: '生词', phonetic: '', explanation: 'new word', example: '', source: '汉英' },
  { word: 'quiet', phonetic: '', explanation: '', example: '', source: '', silent: true },
].map((e) => ({ ...e, sound: e.silent ? '' : wav(e.word).toString('base64') }));

const work = mkdtempSync(join(tmpdir(), 'apkg-compare-'));
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };
const same = (a, b, what) => check(JSON.stringify(a) === JSON.stringify(b), `${what}: ours ${JSON.stringify(a)}, reference ${JSON.stringify(b)}`);

async function open(bytes) {
  const zip = await JSZip.loadAsync(bytes, { checkCRC32: true });
  const media = JSON.parse(await zip.file('media').async('string'));
  const db = new SQL.Database(await zip.file('collection.anki2').async('uint8array'));
  const rows = (sql) => {
    const r = db.exec(sql)[0];
    return r ? r.values.map((v) => Object.fromEntries(r.columns.map((c, i) => [c, v[i]]))) : [];
  };
  const tables = {};
  for (const { name } of rows("select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name")) {
    tables[name] = rows(`pragma table_info(${name})`).map((c) => [c.name, c.type, c.notnull, c.pk]);
  }
  const indexes = rows("select name, tbl_name from sqlite_master where type='index' order by name").map((r) => `${r.tbl_name}.${r.name}`);
  const col = rows('select * from col')[0];
  return {
    zip, media, tables, indexes, col,
    models: JSON.parse(col.models), decks: JSON.parse(col.decks), dconf: JSON.parse(col.dconf), conf: JSON.parse(col.conf),
    notes: rows('select * from notes order by id'),
    cards: rows('select * from cards order by id'),
  };
}
const keys = (o) => Object.keys(o).sort();

try {
  // Ours.
  writeFileSync(join(work, 'in.json'), JSON.stringify({ deck: '我的生词', entries }));
  execFileSync(writer, [join(work, 'in.json'), join(work, 'ours.apkg')], { stdio: 'inherit' });
  const ours = await open(readFileSync(join(work, 'ours.apkg')));
  const [ourModel] = Object.values(ours.models);
  const ourFieldNames = ourModel.flds.map((f) => f.name);

  // The reference, given the same notes, fields and media.
  const ref = AnkiExport('我的生词');
  const models = JSON.parse(ref.db.exec('select models from col')[0].values[0][0]);
  const refModel = models[ref.topModelId];
  const fldShape = refModel.flds[0];
  refModel.flds = ourFieldNames.map((name, ord) => ({ ...fldShape, name, ord }));
  ref.db.run('update col set models=? where id=1', [JSON.stringify(models)]);
  for (const [k, name] of Object.entries(ours.media)) {
    ref.addMedia(name, Buffer.from(await ours.zip.file(k).async('uint8array')));
  }
  // The reference's notes are built here from the entries, each sound
  // found by its bytes, so the note fields are checked, not copied.
  const soundFor = {};
  for (const [k, name] of Object.entries(ours.media)) {
    const bytes = Buffer.from(await ours.zip.file(k).async('uint8array'));
    const e = entries.find((x) => !x.silent && wav(x.word).equals(bytes));
    check(e, `media ${name} is the sound of an entry`);
    if (e) soundFor[e.word] = name;
  }
  const html = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;').replace(/\t/g, '&#9;').replace(/\r\n|\r|\n/g, '<br>');
  for (const e of entries) {
    const phon = [html(e.phonetic), soundFor[e.word] ? `[sound:${soundFor[e.word]}]` : ''].filter((x) => x).join(' ');
    const f = [html(e.word), phon, html(e.explanation), html(e.example), html(e.source)];
    ref.addCard(f.slice(0, -1).join('\x1f'), f[f.length - 1]);
  }
  const refBytes = await ref.save();
  writeFileSync(join(work, 'reference.apkg'), refBytes);
  const theirs = await open(refBytes);
  const [theirModel] = Object.values(theirs.models).filter((m) => m.id === ref.topModelId);

  // Tables and columns, indexes.
  same(ours.tables, theirs.tables, 'tables and columns');
  same(ours.indexes, theirs.indexes, 'indexes');
  same(keys(ours.col), keys(theirs.col), 'col columns');
  same(ours.col.ver, theirs.col.ver, 'schema version');

  // The collection's JSON: the same keys where Anki reads them.
  same(keys(ourModel).filter((k) => k !== 'vers'), keys(theirModel).filter((k) => k !== 'veArs'), 'model keys');
  same(keys(ourModel.flds[0]), keys(theirModel.flds[0]), 'field keys');
  same(keys(ourModel.tmpls[0]), keys(theirModel.tmpls[0]), 'template keys');
  same(ourFieldNames, theirModel.flds.map((f) => f.name), 'model field names');
  same(ourFieldNames, ['word', 'phonetics', 'explanation', 'example', 'source'], 'our field names');
  const ourDeck = ours.decks[String(ourModel.did)];
  const theirDeck = theirs.decks[String(theirModel.did)];
  check(ourDeck && theirDeck, 'the model names an existing deck');
  same(keys(ourDeck), keys(theirDeck), 'deck keys');
  same(ourDeck.name, theirDeck.name, 'deck name');
  same(keys(ours.decks['1']), keys(theirs.decks['1']), 'default deck keys');
  same(keys(ours.dconf['1']), keys(theirs.dconf['1']), 'deck options keys');
  same(keys(ours.conf), keys(theirs.conf), 'collection conf keys');
  check(ours.models[ours.conf.curModel], 'conf.curModel names our model');

  // Notes: the fields, each note with as many as the model has.
  same(ours.notes.length, theirs.notes.length, 'note count');
  same(ours.notes.map((n) => n.flds.split('\x1f')), theirs.notes.map((n) => n.flds.split('\x1f')), 'note fields');
  for (const n of ours.notes) {
    same(n.flds.split('\x1f').length, ourModel.flds.length, `fields of note ${n.sfld}`);
    check(n.mid === ourModel.id, `note ${n.sfld} uses the model`);
  }
  same(keys(ours.notes[0]), keys(theirs.notes[0]), 'note columns');
  same(new Set(ours.notes.map((n) => n.guid)).size, ours.notes.length, 'distinct guids');
  // Every entry came through, with its text as HTML.
  same(ours.notes.map((n) => n.sfld), entries.map((e) => e.word), 'sort fields');
  same(ours.notes[0].flds.split('\x1f')[3], 'An &lt;apple&gt; &amp; a &quot;pear&quot;.', 'escaped example');

  // Cards: one per note, in our deck.
  same(ours.cards.length, theirs.cards.length, 'card count');
  for (const c of ours.cards) {
    check(ours.notes.some((n) => n.id === c.nid), `card ${c.id} has a note`);
    check(c.did === ourModel.did, `card ${c.id} is in the deck`);
  }

  // Media: the same map, every file in the zip, the same bytes; each sound
  // named in its own word's phonetics field.
  same(Object.values(ours.media).sort(), Object.values(theirs.media).sort(), 'media names');
  same(Object.keys(ours.media).length, entries.filter((e) => !e.silent).length, 'one sound per word with sound');
  for (const [k, name] of Object.entries(ours.media)) {
    check(ours.zip.file(k), `our zip holds media ${k}`);
    const tk = Object.keys(theirs.media).find((x) => theirs.media[x] === name);
    check(tk !== undefined && theirs.zip.file(tk), `reference zip holds ${name}`);
    if (ours.zip.file(k) && tk !== undefined) {
      same(Buffer.from(await ours.zip.file(k).async('uint8array')).toString('base64'),
        Buffer.from(await theirs.zip.file(tk).async('uint8array')).toString('base64'), `bytes of ${name}`);
    }
    const note = ours.notes.find((n) => n.flds.split('\x1f')[1].includes(`[sound:${name}]`));
    check(note && Buffer.from(await ours.zip.file(k).async('uint8array')).equals(wav(note.sfld)), `${name} is its word's sound`);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}

if (failures.length) {
  console.error(`apkg differs from the reference generator:\n  ${failures.join('\n  ')}`);
  process.exit(1);
}
console.log('apkg matches the reference generator');
