import { applyLanguage, LANGUAGE_STORAGE_KEY, resolveLanguage, t } from '../i18n';
import { signalPageReady } from '../desktop';

// Full-window notices drawn before (or instead of) the application, without its style sheet.

export interface NoticeButton {
  readonly label: string;
  readonly kind: 'primary' | 'outlined' | 'link';
  readonly run: () => void;
}

export interface BootNotice {
  readonly dark: boolean;
  readonly title: string;
  readonly body: string;
  readonly buttons?: readonly NoticeButton[];
  readonly spinner?: boolean;
}

const BLUE = '#2563eb';
let spinStyleAdded = false;

function addSpinKeyframes(): void {
  if (spinStyleAdded) return;
  spinStyleAdded = true;
  const style = document.createElement('style');
  style.textContent = '@keyframes qv-at-rest-spin{to{transform:rotate(360deg)}}';
  document.head.appendChild(style);
}

function button(b: NoticeButton, dark: boolean, all: HTMLButtonElement[]): HTMLButtonElement {
  const el = document.createElement('button');
  el.type = 'button';
  el.textContent = b.label;
  const base = 'font:inherit;cursor:pointer;border-radius:8px;padding:8px 16px;';
  el.style.cssText =
    b.kind === 'primary'
      ? `${base}border:1px solid ${BLUE};background:${BLUE};color:#fff;`
      : b.kind === 'outlined'
        ? `${base}border:1px solid ${dark ? '#444' : '#cfd4dc'};background:transparent;color:inherit;`
        : `${base}border:none;background:transparent;color:${dark ? '#60a5fa' : BLUE};`;
  el.addEventListener('click', () => {
    for (const other of all) other.disabled = true;
    b.run();
  });
  all.push(el);
  return el;
}

/** Puts a notice over the whole window and lets the window show. Returns its element. */
export function showBootNotice(notice: BootNotice): HTMLElement {
  const layer = document.createElement('div');
  layer.setAttribute('role', 'alert');
  layer.dataset.atRestNotice = '';
  layer.style.cssText = [
    'position:fixed',
    'inset:0',
    'z-index:2147483647',
    'display:flex',
    'align-items:center',
    'justify-content:center',
    'padding:32px',
    'font:15px/1.5 system-ui,-apple-system,"Segoe UI",Cantarell,Ubuntu,sans-serif',
    `background:${notice.dark ? '#111113' : '#f7f7f8'}`,
    `color:${notice.dark ? '#eee' : '#111'}`,
    'transition:opacity 250ms',
  ].join(';');
  const column = document.createElement('div');
  column.style.cssText = 'display:flex;flex-direction:column;gap:14px;max-width:440px;';
  if (notice.spinner) {
    addSpinKeyframes();
    const spin = document.createElement('div');
    spin.setAttribute('aria-hidden', 'true');
    spin.style.cssText = `width:26px;height:26px;box-sizing:border-box;border-radius:50%;border:3px solid ${notice.dark ? '#333' : '#dde1e7'};border-top-color:${BLUE};animation:qv-at-rest-spin 0.9s linear infinite;`;
    column.appendChild(spin);
  }
  const title = document.createElement('h1');
  title.textContent = notice.title;
  title.style.cssText = 'font-size:20px;margin:0;';
  const body = document.createElement('p');
  body.textContent = notice.body;
  body.style.cssText = 'margin:0;opacity:0.8;';
  column.append(title, body);
  if (notice.buttons?.length) {
    const row = document.createElement('div');
    row.style.cssText = 'display:flex;flex-wrap:wrap;gap:16px;align-items:center;';
    const all: HTMLButtonElement[] = [];
    for (const b of notice.buttons) row.appendChild(button(b, notice.dark, all));
    column.appendChild(row);
  }
  layer.appendChild(column);
  document.body.appendChild(layer);
  signalPageReady();
  return layer;
}

export function systemDark(): boolean {
  try {
    return window.matchMedia('(prefers-color-scheme: dark)').matches;
  } catch {
    return false;
  }
}

export function onLinux(): boolean {
  const ua = navigator.userAgent;
  return ua.includes('Linux') && !ua.includes('Android');
}

/** The body with the keyring hint on Linux. */
export function withKeyringHint(body: string): string {
  return onLinux() ? `${body} ${t('atRest.linuxKeyring')}` : body;
}

/** Chooses the language for a notice: the stored choice (read through the wrappers) or the system's. */
export async function noticeLanguage(stored: boolean): Promise<void> {
  try {
    const choice = stored ? localStorage.getItem(LANGUAGE_STORAGE_KEY) : null;
    await applyLanguage(resolveLanguage(choice, navigator.languages ?? []));
  } catch {
    // English stays.
  }
}

let upgrading: HTMLElement | null = null;

export async function showUpgradingNotice(): Promise<void> {
  if (upgrading) return;
  await noticeLanguage(true);
  let theme: string | null = null;
  try {
    theme = localStorage.getItem('quorvane.theme');
  } catch {
    // the system's
  }
  const dark = theme === 'dark' ? true : theme === 'light' ? false : systemDark();
  upgrading = showBootNotice({ dark, title: t('atRest.upgradingTitle'), body: t('atRest.upgradingBody'), spinner: true });
}

export function upgradingShown(): boolean {
  return upgrading !== null;
}

/** Fades the notice out once the application has drawn, or after 20 s at the latest. */
export function hideUpgradingNotice(): void {
  const layer = upgrading;
  if (!layer) return;
  upgrading = null;
  let done = false;
  const fade = () => {
    if (done) return;
    done = true;
    observer?.disconnect();
    clearTimeout(latest);
    setTimeout(() => {
      layer.style.opacity = '0';
      setTimeout(() => layer.remove(), 300);
    }, 150);
  };
  const root = document.getElementById('root');
  const observer = root && typeof MutationObserver === 'function' ? new MutationObserver(() => root.firstChild && fade()) : null;
  if (root && observer) observer.observe(root, { childList: true });
  const latest = setTimeout(fade, 20_000);
  if (root?.firstChild) fade();
}

export async function showLockedScreen(): Promise<void> {
  await noticeLanguage(false);
  showBootNotice({
    dark: systemDark(),
    title: t('atRest.lockedTitle'),
    body: withKeyringHint(t('atRest.lockedBody')),
    buttons: [{ label: t('atRest.tryAgain'), kind: 'primary', run: () => location.reload() }],
  });
}
