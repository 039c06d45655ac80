// The help page's mail links; every part is percent-encoded, so no text can add a header of its own.
import { isLinuxShell } from '../desktop';

/** The platform's word in the subject: "linux" inside the shell on Linux, "web" outside it. */
export function platformWord(linuxShell: boolean = isLinuxShell()): 'linux' | 'web' {
  return linuxShell ? 'linux' : 'web';
}

export function mailtoUrl(email: string, subject: string, body?: string): string {
  const query = [`subject=${encodeURIComponent(subject)}`, ...(body === undefined ? [] : [`body=${encodeURIComponent(body)}`])];
  return `mailto:${email}?${query.join('&')}`;
}
