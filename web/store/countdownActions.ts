// Countdowns to a date, in the order shown or placed by hand.
import type { Countdown } from '../model';
import { PALETTE_OFFSET, isValidDateStr, newId, paletteColor, sortCountdowns } from '../model';
import { run, type Ctx } from './context';
import { liveCount, patched, reorderByMidpoint } from './familyRecords';
import { settingsOf, updateSettingsTx } from './settingsActions';

export interface CountdownInput {
  title: string;
  date: string;
  icon?: string;
  color?: string;
  yearly?: boolean;
  notes?: string;
}

export function countdownActions(ctx: Ctx) {
  return {
    addCountdown(input: CountdownInput): Countdown | null {
      return run(ctx, (tx) => {
        const title = String(input.title ?? '').trim();
        // A day that is not on the calendar would count to nowhere.
        if (!title || !isValidDateStr(input.date)) return null;
        const countdowns = tx.map('countdowns');
        let max = 0;
        for (const c of countdowns.values()) if (!c.deleted) max = Math.max(max, c.sortOrder);
        const countdown: Countdown = {
          id: newId(),
          title,
          date: input.date,
          icon: input.icon || '📅',
          color: input.color || paletteColor(liveCount(countdowns), PALETTE_OFFSET.countdowns),
          yearly: input.yearly === true,
          notes: input.notes ?? '',
          sortOrder: max + 1,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        tx.write('countdowns', countdown);
        return countdown;
      });
    },
    updateCountdown(id: string, patch: Partial<Omit<Countdown, 'id' | 'createdAt' | 'updatedAt' | 'deleted'>>): void {
      run(ctx, (tx) => {
        const countdown = tx.live('countdowns', id);
        if (countdown) tx.write('countdowns', patched(tx, countdown, patch as Partial<Countdown>));
      });
    },
    deleteCountdown(id: string): void {
      run(ctx, (tx) => {
        const countdown = tx.live('countdowns', id);
        if (countdown) tx.write('countdowns', tx.touch(countdown, { deleted: true }));
      });
    },
    /** Places a countdown by hand: the shown order is kept first, then the midpoint rule applies. */
    reorderCountdown(id: string, beforeId: string | null): void {
      run(ctx, (tx) => {
        if (!tx.live('countdowns', id)) return;
        const shown = sortCountdowns(tx.map('countdowns').values(), tx.stamp, settingsOf(tx).countdownOrder);
        const increasing = shown.every((c, i) => i === 0 || c.sortOrder > shown[i - 1]!.sortOrder);
        if (!increasing) {
          shown.forEach((c, i) => {
            if (c.sortOrder !== (i + 1) * 100) tx.write('countdowns', tx.touch(c, { sortOrder: (i + 1) * 100 }));
          });
        }
        updateSettingsTx(tx, { countdownOrder: 'manual' });
        const peers = shown.map((c) => tx.get('countdowns', c.id)!);
        reorderByMidpoint(tx, 'countdowns', peers, tx.get('countdowns', id)!, beforeId);
      });
    },
  };
}
