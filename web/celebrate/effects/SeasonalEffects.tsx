// Snow in December and fireworks at New Year: ledges of snow on the panels all season, and a few
// seconds of falling snow or fireworks the first time the program is in front each day.
import { useEffect, useRef, useState } from 'react';
import { isAppInFront } from '../../desktop';
import { t } from '../../i18n';
import { formatDayMonthLong, seasonEnds, seasonalShow, toDateStr, type SeasonalShow } from '../../model';
import { activeSeasonalShow, offerSeasonalReplay, prefersReducedMotion, uiStore, useUi } from '../../shell';
import { FIREWORKS_MS, fireworks, fireworksFor } from './fireworks';
import { paintFireworks, paintSnow, showCanvas, type Mode, type ShowCanvas } from './paint';
import { NOTHING, decideShowing, type Showing } from './showing';
import { SNOWFALL_MS, flakeCount, snowNoteOpacity, snowflakes } from './snow';
import './seasonal.css';

const RECHECK_MS = 15 * 60_000;
// A long stall (a suspended laptop, a debugger) must not skip the animation to its end.
const MAX_STEP_MS = 250;

function safeStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

const UNREADABLE = { getItem: () => null, setItem: () => undefined };

type Replay = (showing: Showing) => void;
let replayTo: Replay | null = null;

/** Plays the current effect again (nothing with reduced motion or out of season). */
export function replaySeasonalShow(): void {
  const show = activeSeasonalShow();
  if (show) replayTo?.({ play: show, note: false });
}

function themeMode(): Mode {
  return document.documentElement.dataset.theme === 'dark' ? 'dark' : 'light';
}

/** The canvas over the window and the note, for the length of one show. */
function ShowRun({ showing, onEnd }: { readonly showing: Showing; readonly onEnd: () => void }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const note = useRef<HTMLButtonElement>(null);
  const show = showing.play ?? seasonalShow() ?? 'snow';
  const end = useRef(onEnd);
  end.current = onEnd;

  useEffect(() => {
    const length = show === 'fireworks' ? FIREWORKS_MS : SNOWFALL_MS;
    const el = canvas.current;
    const ctx = showing.play && el ? el.getContext('2d') : null;
    // Without a surface to draw on there is nothing to watch: a note alone still gets its time.
    if (showing.play && !ctx) {
      end.current();
      return;
    }
    let width = window.innerWidth;
    let height = window.innerHeight;
    const flakes = snowflakes(flakeCount(width));
    const bursts = fireworks(fireworksFor(width));
    let surface: ShowCanvas | null = null;
    const fit = () => {
      width = window.innerWidth;
      height = window.innerHeight;
      if (!el || !ctx) return;
      const ratio = window.devicePixelRatio || 1;
      el.width = Math.round(width * ratio);
      el.height = Math.round(height * ratio);
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      // Resizing emptied the canvas; the flakes' pictures are drawn anew at the new ratio.
      surface = showCanvas(ctx, ratio);
    };
    fit();
    window.addEventListener('resize', fit);
    let elapsed = 0;
    let last: number | null = null;
    let frame = 0;
    const step = (stamp: number) => {
      // Time stands still while the page is hidden.
      if (last !== null && document.visibilityState === 'visible') elapsed += Math.min(MAX_STEP_MS, stamp - last);
      last = stamp;
      const share = Math.min(1, elapsed / length);
      if (surface) {
        if (show === 'fireworks') paintFireworks(surface, bursts, share, width, height, themeMode());
        else paintSnow(surface, flakes, share, width, height, themeMode());
      }
      if (note.current) note.current.style.opacity = String(showing.play ? snowNoteOpacity(share) : share < 1 ? 1 : 0);
      if (share >= 1) {
        end.current();
        return;
      }
      frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => {
      cancelAnimationFrame(frame);
      window.removeEventListener('resize', fit);
    };
  }, [show, showing.play]);

  const until = formatDayMonthLong(toDateStr(seasonEnds(show === 'fireworks' ? 'fireworks' : 'snow')));
  return (
    <>
      {showing.play && <canvas ref={canvas} className="seasonal__canvas" aria-hidden />}
      {showing.note && (
        <button
          ref={note}
          type="button"
          className="seasonal__note"
          style={{ opacity: 0 }}
          onClick={() => {
            end.current();
            uiStore.getState().setSettingsOpen(true, 'theme');
          }}
        >
          {t(show === 'fireworks' ? 'appearance.fireworksNote' : 'appearance.snowNote', { date: until })}
        </button>
      )}
    </>
  );
}

/** The application's seasonal decoration; it draws nothing outside the seasons or with the preference off. */
export function SeasonalEffects() {
  const seasonal = useUi((s) => s.seasonal);
  const trueBlack = useUi((s) => s.trueBlack);
  const [show, setShow] = useState<SeasonalShow | null>(() => seasonalShow());
  const [run, setRun] = useState<{ showing: Showing; key: number } | null>(null);
  const inForce = seasonal ? show : null;

  useEffect(() => {
    const recheck = () => setShow(seasonalShow());
    const timer = setInterval(recheck, RECHECK_MS);
    document.addEventListener('visibilitychange', recheck);
    return () => {
      clearInterval(timer);
      document.removeEventListener('visibilitychange', recheck);
    };
  }, []);

  useEffect(() => {
    const root = document.documentElement;
    if (inForce === 'snow') root.setAttribute('data-snow', '');
    else root.removeAttribute('data-snow');
    if (inForce === 'snow' && trueBlack) root.setAttribute('data-snow-black', '');
    else root.removeAttribute('data-snow-black');
    return () => {
      root.removeAttribute('data-snow');
      root.removeAttribute('data-snow-black');
    };
  }, [inForce, trueBlack]);

  useEffect(() => {
    replayTo = (showing) => setRun({ showing, key: Date.now() });
    offerSeasonalReplay(replaySeasonalShow);
    return () => {
      replayTo = null;
      offerSeasonalReplay(null);
    };
  }, []);

  useEffect(() => {
    // A session driven by WebDriver clicks where a person would look first: the falling snow's note
    // would sit over the window's controls for its seconds. The show still plays when asked again.
    if (!inForce || '__quorvaneAutomation' in window) return;
    let alive = true;
    const onShown = () => {
      if (document.visibilityState !== 'visible') return;
      void isAppInFront().then((front) => {
        if (!alive || !front || !uiStore.getState().seasonal) return;
        const showing = decideShowing(new Date(), prefersReducedMotion(), safeStorage() ?? UNREADABLE);
        if (showing !== NOTHING) setRun({ showing, key: Date.now() });
      });
    };
    onShown();
    document.addEventListener('visibilitychange', onShown);
    window.addEventListener('focus', onShown);
    return () => {
      alive = false;
      document.removeEventListener('visibilitychange', onShown);
      window.removeEventListener('focus', onShown);
    };
  }, [inForce]);

  // Switched off while playing: the show stops at once.
  if (!run || !seasonal) return null;
  return <ShowRun key={run.key} showing={run.showing} onEnd={() => setRun(null)} />;
}
