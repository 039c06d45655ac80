import { Award, BadgeCheck, CalendarDays, Download, Flame, Globe, Repeat, Shield, Sparkles, Target, Timer, type LucideIcon } from 'lucide-react';
import { useMemo } from 'react';
import { formatNumber, t } from '../i18n';
import { formatDateShort, IMPORTED_FROM_KEY, toDateStr } from '../model';
import { Avatar, useNow } from '../shell';
import { useVesk } from '../store';
import { useAuth, useKeys } from '../sync';
import { computeAchievements, type Achievement, type AchievementIcon } from './achievements';
import { MAX_LEVEL, computeXp, levelOf, nextLevelReward, type XpProgress, type XpState } from './xp';
import './celebrate.css';

const ICONS: Readonly<Record<AchievementIcon, LucideIcon>> = {
  tasks: BadgeCheck,
  streak: Flame,
  calendar: CalendarDays,
  habit: Repeat,
  focus: Timer,
  shield: Shield,
  import: Download,
  resolution: Target,
  bucket: Globe,
};

/** The six collections the level reads, each kept by identity so a view redraws only when one changes. */
function useXpState(): XpState {
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const habits = useVesk((s) => s.habits);
  const habitLogs = useVesk((s) => s.habitLogs);
  const focusSessions = useVesk((s) => s.focusSessions);
  const goals = useVesk((s) => s.goals);
  return useMemo(() => ({ tasks, lists, habits, habitLogs, focusSessions, goals }), [tasks, lists, habits, habitLogs, focusSessions, goals]);
}

/** The XP with the day they count for, worked out again when the records or the day change. */
function useXp(): XpProgress {
  const state = useXpState();
  const now = useNow();
  const day = toDateStr(now);
  // The day, not the minute, changes what counts as today.
  return useMemo(() => computeXp(state, now), [state, day]);
}

/** "Lv.12" with its XP and title as the tooltip. */
export function LevelBadge() {
  const state = useXpState();
  const level = levelOf(state);
  const xp = useMemo(() => computeXp(state), [state]);
  const tip = t('achievements.xpAndTitle', { xp: formatNumber(xp.xp), title: xp.title });
  return (
    <span className="level-badge" title={tip} aria-label={`${t('achievements.levelShort', { level })}, ${tip}`}>
      <Award size={14} aria-hidden />
      {t('achievements.levelShort', { level })}
    </span>
  );
}

/** The level and its progress, the breakdown of where the XP came from, and what the next reward brings. */
export function LevelCard() {
  const xp = useXp();
  const user = useAuth((s) => s.user);
  const picture = typeof user?.avatarUrl === 'string' && user.avatarUrl !== '' ? user.avatarUrl : null;
  const percent = Math.round(xp.progress * 100);
  const reward = nextLevelReward(xp.level);
  const big = xp.breakdown.resolutions + xp.breakdown.bucket;
  return (
    <section className="level-card">
      <div className="level-card__ring" style={{ ['--level-progress' as string]: `${percent}%` }}>
        {user && picture && <Avatar name={user.name} email={user.email} picture={picture} size={56} />}
        <span className="level-card__number">{xp.level}</span>
      </div>
      <div className="level-card__text">
        <p className="level-card__title">{t('common.level', { level: xp.level, title: xp.title })}</p>
        <p className="level-card__xp">
          {t('achievements.xpTotal', { xp: formatNumber(xp.xp) })}
          {xp.today > 0 && t('achievements.today', { today: formatNumber(xp.today) })}
        </p>
        <div className="level-card__bar" role="progressbar" aria-label={t('achievements.levelProgress')} aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
          <div className="level-card__fill" style={{ width: `${percent}%` }} />
        </div>
        <p className="level-card__next hint">
          {xp.level >= MAX_LEVEL ? t('achievements.maximumLevel') : t('achievements.xpToNextLevel', { xp: formatNumber(xp.levelXp), span: formatNumber(xp.levelSpan), level: xp.level + 1 })}
          {t('achievements.xpBreakdown', { tasks: formatNumber(xp.breakdown.tasks), habits: formatNumber(xp.breakdown.habits), focus: formatNumber(xp.breakdown.focus) })}
          {big > 0 && t('achievements.xpBigGoals', { n: formatNumber(big) })}
        </p>
        {reward && <p className="level-card__reward hint">{reward}</p>}
      </div>
    </section>
  );
}

/** The badges of the account page. */
export function AccountBadges() {
  return (
    <div className="account-badges">
      <LevelBadge />
    </div>
  );
}

function readImportedFrom(): string | null {
  try {
    return localStorage.getItem(IMPORTED_FROM_KEY);
  } catch {
    return null;
  }
}

function Tile({ achievement: a }: { readonly achievement: Achievement }) {
  const Icon = ICONS[a.icon] ?? Sparkles;
  const percent = Math.round(a.progress * 100);
  const className = ['achievement', a.earned && 'achievement--earned', a.kind === 'account' && `achievement--${a.id}`].filter(Boolean).join(' ');
  return (
    <li className={className} title={`${a.title}: ${a.description}`}>
      <Icon size={22} aria-hidden className="achievement__icon" />
      <span className="achievement__title">{a.title}</span>
      <span className="achievement__description">{a.description}</span>
      {a.earned ? (
        a.earnedAt !== null && <span className="achievement__date">{formatDateShort(toDateStr(a.earnedAt))}</span>
      ) : (
        <span className="achievement__bar" role="progressbar" aria-label={t('achievements.tileProgress', { title: a.title, percent })} aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
          <span className="achievement__fill" style={{ width: `${percent}%` }} />
        </span>
      )}
    </li>
  );
}

/** The settings page of the level and the achievements. */
export function AchievementsPage() {
  const state = useXpState();
  const user = useAuth((s) => s.user);
  const strict = useKeys((s) => s.record?.mode === 'strict');
  const now = useNow();
  const day = toDateStr(now);
  const achievements = useMemo(
    () => computeAchievements(state, { user, strictEncryption: strict, importedFrom: readImportedFrom() }, Date.now()),
    // The day, not the minute, changes what is earned by time.
    [state, user, strict, day],
  );
  const earned = achievements.filter((a) => a.earned).length;
  return (
    <div className="achievements-page">
      <LevelCard />
      <p className="hint">{t('achievements.everyCompletedTaskEarns10Xp', { earned, total: achievements.length })}</p>
      <ul className="achievements" aria-label={t('common.achievements')}>
        {achievements.map((a) => (
          <Tile key={a.id} achievement={a} />
        ))}
      </ul>
    </div>
  );
}
