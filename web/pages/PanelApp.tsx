// The tray panel: today's overdue and due tasks, events and open habits, and a field to add a task
// for today. It keeps no data: the feed comes from the main window's page, which runs every action.
import { AppWindow, CalendarDays, Check, Plus, Repeat } from 'lucide-react';
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { PANEL_EVENTS, listen, type PanelAdded, type PanelCommand, type PanelFeed, type PanelRow } from '../framework';
import { applyTheme, closeOnEscape, send } from './smallPage';

/** Time to take an accidental tick back before the main page completes the task. */
export const PANEL_TICK_WAIT_MS = 700;

function command(cmd: PanelCommand): void {
  send(PANEL_EVENTS.cmd, cmd);
}

interface Waiting {
  /** Rows marked done, by id. */
  readonly marked: ReadonlySet<string>;
  /** Marked rows whose wait is over and whose command went out. */
  readonly sent: ReadonlySet<string>;
}

const NOTHING_WAITING: Waiting = { marked: new Set(), sent: new Set() };

function rowIds(feed: PanelFeed): Set<string> {
  return new Set(feed.sections.flatMap((section) => section.rows.map((row) => row.id)));
}

/** Marks survive a new feed only for rows still in it whose wait is still running. */
function keepWaiting(waiting: Waiting, feed: PanelFeed): Waiting {
  const ids = rowIds(feed);
  const marked = new Set([...waiting.marked].filter((id) => ids.has(id) && !waiting.sent.has(id)));
  return { marked, sent: new Set() };
}

function RowView({ row, done, markDone, onTick }: { readonly row: PanelRow; readonly done: boolean; readonly markDone: string; readonly onTick: () => void }) {
  const open = () => command(row.kind === 'task' ? { kind: 'open', id: row.id } : { kind: 'open' });
  const style = row.color ? { color: row.color } : undefined;
  return (
    <li className={`panel-row${done ? ' panel-row--done' : ''}`}>
      {row.kind === 'event' ? (
        <CalendarDays className="panel-row__event" size={15} style={style} aria-hidden="true" />
      ) : (
        <button
          type="button"
          className={`panel-check${row.kind === 'habit' ? ' panel-check--round' : ''}`}
          style={style}
          role="checkbox"
          aria-checked={done}
          aria-label={`${markDone}: ${row.title}`}
          onClick={onTick}
        >
          {done ? <Check size={11} aria-hidden="true" /> : null}
        </button>
      )}
      <button type="button" className="panel-row__title" onClick={open}>
        {row.icon ? <span className="panel-row__icon">{row.icon}</span> : null}
        <span className="panel-row__text">{row.title}</span>
        {row.repeat ? <Repeat className="panel-row__repeat" size={11} aria-hidden="true" /> : null}
      </button>
      {row.label ? <span className={`panel-row__label panel-row__label--${row.tone}`}>{row.label}</span> : null}
    </li>
  );
}

export function PanelApp() {
  const [feed, setFeed] = useState<PanelFeed | null>(null);
  const [text, setText] = useState('');
  const [message, setMessage] = useState<string | null>(null);
  const [waiting, setWaiting] = useState<Waiting>(NOTHING_WAITING);
  const timers = useRef(new Map<string, ReturnType<typeof setTimeout>>());
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    const running = timers.current;
    const stops = [
      listen<PanelFeed>(PANEL_EVENTS.feed, (next) => {
        setFeed(next);
        applyTheme(next.theme, next.lang);
        setWaiting((now) => keepWaiting(now, next));
      }),
      listen<PanelAdded>(PANEL_EVENTS.added, (added) => setMessage(added.message)),
      listen(PANEL_EVENTS.shown, () => {
        setMessage(null);
        field.current?.focus();
        command({ kind: 'ready' });
      }),
      closeOnEscape('menu_bar_hide'),
    ];
    command({ kind: 'ready' });
    return () => {
      stops.forEach((stop) => stop());
      running.forEach((timer) => clearTimeout(timer));
    };
  }, []);

  // The first opening shows the window before this page listens, so its "shown" is missed: the
  // field takes the focus once it first appears, so that typing reaches it.
  const hasFeed = feed !== null;
  useEffect(() => {
    if (hasFeed) field.current?.focus();
  }, [hasFeed]);

  const tick = (row: PanelRow) => {
    const running = timers.current.get(row.id);
    if (running !== undefined) {
      clearTimeout(running);
      timers.current.delete(row.id);
      setWaiting((now) => ({ marked: new Set([...now.marked].filter((id) => id !== row.id)), sent: now.sent }));
      return;
    }
    if (waiting.marked.has(row.id)) return;
    setWaiting((now) => ({ marked: new Set(now.marked).add(row.id), sent: now.sent }));
    timers.current.set(
      row.id,
      setTimeout(() => {
        timers.current.delete(row.id);
        setWaiting((now) => ({ marked: now.marked, sent: new Set(now.sent).add(row.id) }));
        command(row.kind === 'habit' ? { kind: 'habit', id: row.id } : { kind: 'tick', id: row.id });
      }, PANEL_TICK_WAIT_MS),
    );
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter') return;
    const typed = text.trim();
    if (!typed) return;
    setText('');
    setMessage(null);
    command({ kind: 'add', text: typed });
  };

  if (!feed) return <main className="panel" />;
  const rows = feed.sections.reduce((n, section) => n + section.rows.length, 0);
  return (
    <main className="panel">
      <header className="panel__head">
        <div>
          <h1 className="panel__title">{feed.title}</h1>
          <p className="panel__date">{feed.date}</p>
        </div>
        <button type="button" className="panel__open" title={feed.strings.openApp} aria-label={feed.strings.openApp} onClick={() => command({ kind: 'open' })}>
          <AppWindow size={16} aria-hidden="true" />
        </button>
      </header>
      <label className="panel__add">
        <Plus size={15} aria-hidden="true" />
        <input ref={field} value={text} placeholder={feed.strings.add} aria-label={feed.strings.add} onChange={(event) => setText(event.target.value)} onKeyDown={onKeyDown} />
      </label>
      {message ? (
        <p className="panel__message" role="status">
          {message}
        </p>
      ) : null}
      <div className="panel__list">
        {rows === 0 ? <p className="panel__empty">{feed.empty}</p> : null}
        {feed.sections.map((section) => (
          <section key={section.key} aria-label={section.title}>
            <h2 className="panel__section">{section.title}</h2>
            <ul className="panel__rows">
              {section.rows.map((row) => (
                <RowView key={`${row.kind}:${row.id}`} row={row} done={waiting.marked.has(row.id)} markDone={feed.strings.markDone} onTick={() => tick(row)} />
              ))}
            </ul>
          </section>
        ))}
      </div>
    </main>
  );
}
